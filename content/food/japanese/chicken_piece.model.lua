-- A piece of chicken thigh for a skewer.
local kit = require "kit"
return kit.model { require("food.japanese.pan").chickenPiece(), quality = .6 }
