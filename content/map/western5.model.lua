-- The western restaurant on the world map at 5 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.western(5), quality = .5 }
