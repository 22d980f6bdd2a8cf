-- A rolled thin omelette to cut into strips.
local kit = require "kit"
return kit.model { require("food.japanese.board").eggRoll() }
