-- The juice a cut of the strawberry throws up.
local F = require "food.steps"
return F.juice(0xff7a8c, 0xf0483e)
