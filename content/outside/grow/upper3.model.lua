-- The three-star diner's upper storey, its foot at the origin so it rises from where it stands.
local kit = require "kit"
return kit.model { kit.place({ 0, -1.47, 0 }, require("map.building").western(3, "upper")), quality = .5 }
