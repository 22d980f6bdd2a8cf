-- Pictures for the street's interface: the building material its counter counts.
local icons = require "kit.icons"
return icons.atlas { size = 96,
  icons.thing { "bricks", "outside/bricks", elevation = 20 },
}
