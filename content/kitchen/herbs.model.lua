-- A pot of basil.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.herbs() }
