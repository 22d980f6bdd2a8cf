-- A carrot with its leafy top, 16 cm long.
local kit = require "kit"
return kit.model { require("food.board").carrot() }
