-- The grade-D oven's body.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.oven "D" }
