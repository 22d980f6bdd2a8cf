-- A stack of small plates on the worktop.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.plates() }
