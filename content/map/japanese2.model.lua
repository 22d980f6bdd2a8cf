-- The japanese restaurant on the world map at 2 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.japanese(2), quality = .5 }
