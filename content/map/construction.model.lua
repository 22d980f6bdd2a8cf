-- A restaurant under construction on the world map.
local kit = require "kit"
local building = require "map.building"
return kit.model { building.construction(), quality = .5 }
