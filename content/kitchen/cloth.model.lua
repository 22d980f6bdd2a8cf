-- The tea towel draped over the worktop's edge in front of the board, which blackens while it burns.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.cloth { material = "kitchen/burn/cloth" } }
