-- The pale heart a lettuce keeps when its outer leaves are off.
local kit = require "kit"
return kit.model { require("food.board").lettuceHeart() }
