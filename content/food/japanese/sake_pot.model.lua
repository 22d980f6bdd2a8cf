-- The inn's sake pot.
local kit = require "kit"
return kit.model { require("food.japanese.sake").pot() }
