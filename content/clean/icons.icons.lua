-- Pictures of the cleaning tasks and tools for the task list and the choice panel.
local icons = require "kit.icons"
return icons.atlas { size = 96,
  icons.dish { "plate", "food/plate", elevation = 40 },
  icons.thing { "puddle", "clean/puddle" },
  icons.thing { "sponge", "clean/sponge" },
  icons.thing { "cloth", "clean/cloth" },
  icons.thing { "trash", "clean/can" },
  icons.thing { "vacuum", "clean/vacuum" },
  icons.thing { "window", "room/window" },
}
