-- A low blue dish the board steps take pieces from.
local kit = require "kit"
return kit.model { require("food.japanese.board").dish(0x6aa8d8) }
