-- The finished rolled omelette.
local kit = require "kit"
return kit.model { require("food.japanese.pan").tamagoyaki() }
