-- The japanese restaurant on the world map at 1 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.japanese(1), quality = .5 }
