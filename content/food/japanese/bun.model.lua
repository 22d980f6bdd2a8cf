-- A red-bean bun for the oven.
local kit = require "kit"
return kit.model { require("food.japanese.pan").bun(), quality = .7 }
