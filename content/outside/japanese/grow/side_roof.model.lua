-- The lean-to roof down the inn's left wall, with the barrels it shelters.
local kit = require "kit"
return kit.model { require("map.building").japanese(3, "sideRoof", "outside/japanese/grow/side_roof"), quality = .5 }
