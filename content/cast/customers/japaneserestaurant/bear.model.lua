-- The bear, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/bear.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.bear", require("cast.customers.japaneserestaurant.dress").bear))
