-- A bamboo skewer.
local kit = require "kit"
return kit.model { require("food.japanese.pan").stick(), quality = .6 }
