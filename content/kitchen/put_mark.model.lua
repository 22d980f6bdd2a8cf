-- The floating button that asks for a cooker.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.putMark(), ao = false }
