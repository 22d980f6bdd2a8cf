-- The older food menu screen's own art: its open menu slots (empty and holding a dish), the cover of a
-- locked dish, the draw's board and reel windows, the free picture that hides the won dish, and the lever.
local ui = require "kit.ui"

return ui.atlas {
  density = 2,
  ui.panel { name = "slot_open", color = "white", radius = 26 },
  ui.panel { name = "slot_chosen", color = "yellow", radius = 26 },
  ui.panel { name = "cover", color = 0x6e3f2c, radius = 22 },
  ui.panel { name = "draw_board", color = "pink", radius = 40 },
  ui.panel { name = "reel", color = "white", radius = 24 },
  ui.round_button { name = "free", color = "yellow", icon = "star", size = 150 },
  ui.pill { name = "stick", color = 0xb86f3c, height = 26, vertical = true, gloss = false },
  ui.round_button { name = "knob", color = "red", size = 80 },
  ui.pill { name = "title", color = "teal", height = 60 },
}
