-- One outer leaf of a lettuce, a ruffled cup.
local kit = require "kit"
return kit.model { require("food.board").lettuceLeaf() }
