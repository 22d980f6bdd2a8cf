-- Pictures of food for the front end's cards, rendered from the models.
local icons = require "kit.icons"
return icons.atlas { size = 96,
  icons.dish { "burger", "food/burger", elevation = 32 },
  icons.dish { "drink", "food/drink", elevation = 20 },
  icons.dish { "tomato", "food/tomato", elevation = 24 },
}
