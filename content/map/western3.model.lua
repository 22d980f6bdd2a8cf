-- The western restaurant on the world map at 3 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.western(3), quality = .5 }
