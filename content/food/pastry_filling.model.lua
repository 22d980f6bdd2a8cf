-- The mince filling spooned onto a square of puff pastry.
local kit = require "kit"
return kit.model { require("food.board").pastryFilling() }
