-- A balloon whisk.
local kit = require "kit"
return kit.model { require("food.board").whisk() }
