-- A wedge of cabbage for the cut step.
local kit = require "kit"
return kit.model { require("food.japanese.board").cabbage() }
