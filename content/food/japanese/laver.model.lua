-- A sheet of laver for sushi.
local kit = require "kit"
return kit.model { require("food.japanese.board").laver() }
