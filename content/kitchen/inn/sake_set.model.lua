-- One of the things along the inn kitchen's worktop (see kitchen/inn_parts.lua).
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model(P.sakeSet())
