-- Salt, pepper and the pepper mill.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.shakers() }
