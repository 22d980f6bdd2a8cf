-- The cleaning's flat art: panels, the choice buttons' rims, the clock board, its bar and its timer disc
-- (a white face under a yellow disc that empties like a sweeping hand), check marks and the tiles' frames.
local ui = require "kit.ui"
return ui.atlas {
  density = 2,
  ui.panel { name = "panel", color = "cream" },
  ui.panel { name = "row", color = "white", radius = 22 },
  ui.round_button { name = "choice_self", color = "green", size = 200 },
  ui.round_button { name = "choice_cleaner", color = "yellow", size = 200 },
  ui.round_button { name = "helper", color = "yellow", size = 110 },
  ui.round_button { name = "check", color = "green", icon = "check", size = 72 },
  ui.pill { name = "board", color = "white", height = 64 },
  ui.pill { name = "bar", color = "green", height = 30 },
  ui.pill { name = "bar_back", color = "cream", height = 30 },
  ui.ring { name = "timer_face", size = 84, width = 38, color = "cream", rim = 0xffffff },
  ui.ring { name = "timer_left", size = 84, width = 38, color = "yellow" },
  ui.panel { name = "tile", color = "white", radius = 20 },
}
