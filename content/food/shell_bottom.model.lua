-- The bottom half of an eggshell.
local kit = require "kit"
return kit.model { require("food.board").shellHalf(false) }
