-- A working stove's ring of flames.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.flames(), ao = false }
