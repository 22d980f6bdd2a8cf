-- The sauce brush.
local kit = require "kit"
return kit.model { require("food.japanese.board").brush() }
