-- The dog, a guest of the inn, in its yukata (see dress.lua); the rest of its look is cast/animals/dog.lua.
local cast = require("kit").cast
return cast.character(cast.yukata(require "cast.animals.dog", require("cast.customers.japaneserestaurant.dress").dog))
