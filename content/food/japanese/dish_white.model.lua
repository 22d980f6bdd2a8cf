-- A low white dish the board steps take pieces from.
local kit = require "kit"
return kit.model { require("food.japanese.board").dish() }
