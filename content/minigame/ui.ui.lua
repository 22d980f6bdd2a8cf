-- The mini-games' flat art: the race bars' blocks, banners, the corner and result buttons, the rank
-- medals, stamps and the crown.
local ui = require "kit.ui"
local art = require "frontend.art"
local mg = require "minigame.art"

return ui.atlas {
  density = 2,
  mg.match_parts(),
  ui.pill { name = "block_player", color = "green", height = 30, width = 60, margin = 0, rim = 0, shadow = false, lip = 3 },
  ui.pill { name = "block_ai", color = "coral", height = 30, width = 60, margin = 0, rim = 0, shadow = false, lip = 3 },
  ui.pill { name = "block_two", color = "blue", height = 30, width = 60, margin = 0, rim = 0, shadow = false, lip = 3 },
  ui.pill { name = "banner_red", color = "coral", height = 150 },
  ui.pill { name = "score", color = 0x6e3f2c, height = 90, gloss = false, light = 0.12, dark = 0.3, lip = 3 },
  ui.pill { name = "time_fill", color = "teal", height = 40, rim = 0, shadow = false, lip = 4 },
  -- The arcade's clock bar, standing: a rounded track and the white pill that shrinks down it (tinted).
  ui.pill { name = "time_track", vertical = true, color = 0xe9d9bd, height = 40, light = 0.1, dark = 0.08 },
  ui.pill { name = "time_bar", vertical = true, color = "white", height = 28, margin = 2, rim = 0, shadow = false, lip = 3 },
  -- The line between the two players' results: a slim standing pill.
  ui.pill { name = "divider", vertical = true, color = 0xfff1dc, height = 14, margin = 1, rim = 3, shadow = false, lip = 2,
            rimColour = 0xe3c9a4 },
  art.symbol_button { name = "button_go", color = "green", symbol = "tick", size = 200 },
  art.symbol_button { name = "button_finish", color = "coral", symbol = "flag", size = 200 },
  art.symbol_button { name = "button_next", color = "green", symbol = "next", size = 130 },
  art.symbol_button { name = "button_again", color = "yellow", symbol = "again", size = 130 },
  art.symbol_button { name = "button_back", color = "blue", symbol = "back", size = 96 },
  art.symbol_button { name = "clock", color = "yellow", symbol = "wait", size = 110 },
  art.symbol_button { name = "radish", color = "pink", symbol = "radish", size = 200 },
  ui.star { name = "stamp_win", size = 200 },
  ui.star { name = "stamp_lose", color = 0xb7a58c, size = 200 },
  mg.crown { name = "crown", size = 130 },
  mg.rank_medals("rank_"),
  mg.numbers("number_", 10, 48),
}
