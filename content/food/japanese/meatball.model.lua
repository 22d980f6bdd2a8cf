-- A ball of minced chicken for a skewer.
local kit = require "kit"
return kit.model { require("food.japanese.pan").meatball(), quality = .6 }
