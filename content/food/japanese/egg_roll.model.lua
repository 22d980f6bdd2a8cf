-- The rolled omelette while it is rolled.
local kit = require "kit"
return kit.model { require("food.japanese.pan").eggRoll() }
