-- A croquette for the fryer.
local kit = require "kit"
return kit.model { require("food.japanese.pan").croquette(), quality = .7 }
