-- The elephant, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/elephant.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.elephant", require("cast.customers.japaneserestaurant.dress").elephant))
