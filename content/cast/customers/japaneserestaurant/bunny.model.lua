-- The bunny, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/bunny.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.bunny", require("cast.customers.japaneserestaurant.dress").bunny))
