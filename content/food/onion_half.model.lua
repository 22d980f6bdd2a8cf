-- Half an onion, its cut face (rings) towards +z.
local kit = require "kit"
return kit.model { require("food.board").onionHalf() }
