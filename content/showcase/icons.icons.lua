-- The showcase's pictures, rendered from the models: the dishes on its menu and its guests.
local icons = require "kit.icons"
return icons.atlas { size = 96,
  icons.dish { "burger", "food/burger", elevation = 32 },
  icons.dish { "drink", "food/drink" },
  icons.thing { "tomato", "food/tomato" },
  icons.thing { "pot", "kitchen/pot" },
  icons.thing { "bear", "cast/bear", blend = "joy" },
  icons.thing { "bunny", "cast/bunny" },
  icons.thing { "table", "furniture/dining_set", elevation = 35 },
}
