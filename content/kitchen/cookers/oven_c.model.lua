-- The grade-C oven's body.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.oven "C" }
