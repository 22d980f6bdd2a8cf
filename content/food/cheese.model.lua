-- A block of yellow cheese.
local kit = require "kit"
return kit.model { require("food.board").cheese() }
