-- A pork cutlet.
local kit = require "kit"
return kit.model { require("food.japanese.pan").cutlet(), quality = .7 }
