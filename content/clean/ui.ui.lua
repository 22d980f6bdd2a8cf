-- The cleaning's flat art: panels, the choice buttons' rims, the clock board and its bar, check marks
-- and the tiles' frames.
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
  ui.panel { name = "tile", color = "white", radius = 20 },
}
