-- The grade-D iron plate.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.pan "D" }
