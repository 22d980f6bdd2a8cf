-- A standing cheese grater.
local kit = require "kit"
return kit.model { require("food.board").grater() }
