-- A glass of orange juice.
local kit = require "kit"
return kit.model { kit.food.drink {} }
