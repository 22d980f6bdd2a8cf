-- A thin slice of fatty beef for the pan.
local kit = require "kit"
return kit.model { require("food.japanese.pan").beefSlice(), quality = .6 }
