-- The mouse, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/mouse.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.mouse", require("cast.customers.japaneserestaurant.dress").mouse))
