-- The western restaurant on the world map at 0 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.western(0), quality = .5 }
