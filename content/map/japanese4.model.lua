-- The japanese restaurant on the world map at 4 stars (see map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.japanese(4), quality = .5 }
