-- The three-star diner's roof, as it stands on the upper storey.
local kit = require "kit"
return kit.model { require("map.building").western(3, "roof"), quality = .5 }
