-- The Japanese restaurant's rest night.
local night = require "outside.rest_night"
return night.scene("日式餐厅外景-夜晚", "日式", function(level) return "map/japanese" .. level end)
