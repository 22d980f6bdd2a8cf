-- Three red beans lying together, for the pot steps.
local kit = require "kit"
return kit.model { require("food.japanese.pot").redBeans(), quality = .6 }
