-- The western restaurant on the world map at 2 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.western(2), quality = .5 }
