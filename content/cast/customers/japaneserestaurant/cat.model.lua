-- The cat, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/cat.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.cat", require("cast.customers.japaneserestaurant.dress").cat))
