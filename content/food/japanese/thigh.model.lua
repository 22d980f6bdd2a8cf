-- A chicken thigh with its bone, to be brushed.
local kit = require "kit"
return kit.model { require("food.japanese.board").thigh() }
