-- A fishcake in the oden pot.
local kit = require "kit"
return kit.model { require("food.japanese.pan").odenFishcake(), quality = .7 }
