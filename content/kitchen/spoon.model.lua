-- A wooden spoon lying on the worktop.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.spoon() }
