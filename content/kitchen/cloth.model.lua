-- The tea towel folded beside the board, which blackens while the board burns.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.cloth { material = "kitchen/burn/cloth" } }
