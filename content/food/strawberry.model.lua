-- A ripe strawberry lying on its side.
local kit = require "kit"
return kit.model { require("food.board").strawberry() }
