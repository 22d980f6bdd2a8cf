-- A ball of bread stuffing.
local kit = require "kit"
return kit.model { require("food.board").filling() }
