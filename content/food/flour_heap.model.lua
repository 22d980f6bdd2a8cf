-- A heap of flour in a bowl.
local kit = require "kit"
return kit.model { require("food.board").flourHeap() }
