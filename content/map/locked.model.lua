-- A locked restaurant on the world map: a fenced plot waiting for building material.
local kit = require "kit"
local building = require "map.building"
return kit.model { building.locked(), quality = .5 }
