-- The Western restaurant's rest night.
local night = require "outside.rest_night"
return night.scene("西式餐厅外景-夜晚", "西式", function(level) return "map/western" .. level end,
                   "outside/western_glow")
