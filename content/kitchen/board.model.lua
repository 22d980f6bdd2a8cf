-- The kitchen's cutting board.
local kit = require "kit"
return kit.model { kit.kitchen.board {} }
