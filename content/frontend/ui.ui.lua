-- The front end's flat art: the title logo, the chef editor's buttons and cells, and the map's badges
-- (the loading screen's art and the pictures other screens share are on pages of their own).
local ui = require "kit.ui"
local art = require "frontend.art"

return ui.atlas {
  density = 2,
  art.side_shade { name = "shade_left", from = "left" },
  art.side_shade { name = "shade_right", from = "right" },
  art.logo { name = "logo", word = "Pantrovia" },
  art.symbol_button { name = "button_confirm", color = "green", symbol = "tick" },
  art.symbol_button { name = "button_chef", color = "coral", symbol = "chef", size = 96 },
  art.symbol_button { name = "button_lock", color = "blue", symbol = "lock", size = 96 },
  art.symbol_button { name = "button_download", color = "teal", symbol = "download", size = 88 },
  art.symbol_button { name = "button_wait", color = "yellow", symbol = "wait", size = 88 },
  art.symbol_button { name = "button_info", color = "teal", symbol = "info", size = 88 },
  art.symbol_button { name = "button_airship", color = "pink", symbol = "airship", size = 110 },
  art.symbol_button { name = "tab_eye", color = "teal", symbol = "eye", size = 100 },
  art.symbol_button { name = "tab_hair", color = "coral", symbol = "hair", size = 100 },
  art.symbol_button { name = "tab_mouth", color = "pink", symbol = "mouth", size = 100 },
  art.symbol_button { name = "tab_skin", color = "yellow", symbol = "skin", size = 100 },
  art.spot { name = "spot" },
  art.cell { name = "cell" },
  art.cell { name = "cell_ring", ring = true },
  art.crate { name = "crate" },
  -- The building site's material bar fills by cutting this picture, drawn at the bar's own length.
  ui.pill { name = "material_fill", color = "green", height = 38, width = 228, margin = 0, rim = 0, shadow = false, lip = 4 },
  art.dot { name = "rank", color = "yellow", size = 76, rim = 5 },
}
