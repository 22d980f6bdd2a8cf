-- Smooth mashed potato.
local kit = require "kit"
return kit.model { require("food.board").mash() }
