-- The grade-A oven's body.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.oven "A" }
