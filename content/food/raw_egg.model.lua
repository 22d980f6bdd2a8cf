-- A raw egg in the bowl: the white and its yolk.
local kit = require "kit"
return kit.model { require("food.board").rawEgg() }
