-- A grilled patty, 18 cm across.
local kit = require "kit"
return kit.model { kit.food.patty {} }
