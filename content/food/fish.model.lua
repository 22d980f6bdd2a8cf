-- A white fish fillet.
local kit = require "kit"
return kit.model { require("food.board").fish() }
