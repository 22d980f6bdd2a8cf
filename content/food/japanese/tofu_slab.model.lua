-- A slab of tofu for the iron plate.
local kit = require "kit"
return kit.model { require("food.japanese.pan").tofuSlab(), quality = .7 }
