-- A roll of braised pork for the cut step.
local kit = require "kit"
return kit.model { require("food.japanese.board").chashu() }
