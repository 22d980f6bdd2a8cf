-- The mortar's wooden pestle.
local kit = require "kit"
return kit.model { require("food.board").pestle() }
