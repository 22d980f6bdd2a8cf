-- The developers' panels: their board, the labelled pills and the round up and down buttons.
local ui = require "kit.ui"

return ui.atlas {
  density = 2,
  ui.panel { name = "board", color = "cream", radius = 30 },
  ui.pill { name = "label", color = "white", height = 56, gloss = false },
  ui.pill { name = "pill", color = "blue", height = 60 },
  ui.pill { name = "pill_green", color = "green", height = 60 },
  ui.round_button { name = "up", color = "green", icon = "plus", size = 72, rim = 4 },
  ui.round_button { name = "down", color = "coral", icon = "minus", size = 72, rim = 4 },
}
