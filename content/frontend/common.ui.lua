-- The front end's pictures that the game's other screens show too: the back button (the pause panel, the
-- day's outside), the pointing hand of the lessons and the parents' number keys. A small page of its own,
-- so a screen that shows them does not keep the front end's large page in memory.
local ui = require "kit.ui"
local art = require "frontend.art"

return ui.atlas {
  density = 2,
  art.symbol_button { name = "button_back", color = "blue", symbol = "back", size = 88 },
  art.pointer { name = "pointer" },
  art.dot { name = "key", color = "teal", size = 84, rim = 5 },
}
