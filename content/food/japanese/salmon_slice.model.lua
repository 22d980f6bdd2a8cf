-- A slice of salmon for sushi.
local kit = require "kit"
return kit.model { require("food.japanese.board").salmonSlice() }
