-- A round of daikon in the oden pot.
local kit = require "kit"
return kit.model { require("food.japanese.pan").odenDaikon(), quality = .7 }
