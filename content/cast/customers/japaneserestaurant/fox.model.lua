-- The fox, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/fox.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.fox", require("cast.customers.japaneserestaurant.dress").fox))
