-- A sheet of beaten egg spread in the pan.
local kit = require "kit"
return kit.model { require("food.japanese.pan").eggSheet() }
