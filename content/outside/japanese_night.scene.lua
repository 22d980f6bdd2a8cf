-- The Japanese restaurant's rest night, in the inn's own town.
local night = require "outside.rest_night"
return night.scene("日式餐厅外景-夜晚", "日式", function(level) return "map/japanese" .. level end,
                   "outside/japanese/inn_glow", "japanese")
