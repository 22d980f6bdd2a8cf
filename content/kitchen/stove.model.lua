-- The kitchen's stove.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.stove() }
