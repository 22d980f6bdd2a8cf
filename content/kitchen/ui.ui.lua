-- The kitchen's UI art: the Done button of a step's bar, the cards of the step line, the bar's blocks
-- and marker, and the small strip of a step card.
local ui = require "kit.ui"

return ui.atlas {
  density = 2,
  ui.round_button { name = "button_done", color = "green", icon = "check", size = 96 },
  ui.panel { name = "step_card", color = "cream", radius = 22 },
  ui.panel { name = "step_card_dark", color = 0xd9c7a8, radius = 22 },
  ui.pill { name = "bar_block", color = "white", height = 30, gloss = false, rim = 3, shadow = false },
  ui.pill { name = "strip", color = "white", height = 14, gloss = false, rim = 0, shadow = false, lip = 2 },
  ui.round_button { name = "marker", color = "red", size = 72, rim = 6 },
}
