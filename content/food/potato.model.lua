-- A potato, 9 cm long.
local kit = require "kit"
return kit.model { require("food.board").potato() }
