-- The frog, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/frog.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.frog", require("cast.customers.japaneserestaurant.dress").frog))
