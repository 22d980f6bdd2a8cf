-- The kitchen's fryer.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.fryer() }
