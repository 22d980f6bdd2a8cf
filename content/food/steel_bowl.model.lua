-- A steel mixing bowl.
local kit = require "kit"
return kit.model { require("food.board").steelBowl() }
