-- The jug of beaten egg for the rolled omelette.
local kit = require "kit"
return kit.model { require("food.japanese.pan").eggJug() }
