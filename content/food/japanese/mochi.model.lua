-- A square of mochi for the iron plate.
local kit = require "kit"
return kit.model { require("food.japanese.pan").mochi(), quality = .7 }
