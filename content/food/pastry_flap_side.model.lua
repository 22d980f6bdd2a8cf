-- A front or back flap of puff pastry.
local kit = require "kit"
return kit.model { require("food.board").pastryFlapSide() }
