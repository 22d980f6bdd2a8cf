-- A dorayaki pancake for the iron plate.
local kit = require "kit"
return kit.model { require("food.japanese.pan").pancake(), quality = .7 }
