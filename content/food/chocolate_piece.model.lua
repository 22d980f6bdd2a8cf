-- A piece of chocolate.
local kit = require "kit"
return kit.model { require("food.board").chocolatePiece() }
