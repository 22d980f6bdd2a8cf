-- The kitchen's pictures, rendered from the models: ingredients for the step cards, dishes for the slips.
local icons = require "kit.icons"
return icons.atlas { size = 96,
  icons.thing { "tomato", "food/tomato" },
  icons.thing { "tomato_cut", "food/tomato_cut" },
  icons.thing { "patty", "food/patty" },
  icons.dish { "burger", "food/burger", elevation = 32 },
}
