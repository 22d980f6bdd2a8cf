-- A whole raw chicken, ready to be stuffed.
local kit = require "kit"
return kit.model { require("food.board").chicken() }
