-- A ripe tomato, 9 cm across.
local kit = require "kit"
return kit.model { kit.food.tomato {} }
