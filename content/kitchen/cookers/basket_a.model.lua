-- The grade-A deep-fry basket.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.basket "A" }
