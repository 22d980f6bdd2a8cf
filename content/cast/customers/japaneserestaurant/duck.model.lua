-- The duck, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/duck.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.duck", require("cast.customers.japaneserestaurant.dress").duck))
