-- The pig, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/pig.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.pig", require("cast.customers.japaneserestaurant.dress").pig))
