-- A boiled egg in the oden pot.
local kit = require "kit"
return kit.model { require("food.japanese.pan").odenEgg(), quality = .7 }
