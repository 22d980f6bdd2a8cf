-- A white plate with a blue band, 28 cm across.
local kit = require "kit"
return kit.model { kit.food.plate {} }
