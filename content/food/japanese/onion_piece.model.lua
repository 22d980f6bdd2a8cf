-- A length of spring onion threaded on a skewer.
local kit = require "kit"
return kit.model { require("food.japanese.pan").onionPiece(), quality = .6 }
