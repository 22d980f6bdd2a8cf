-- The juice a cut of the tomato throws up.
local F = require "food.steps"
return F.juice(0xff5a48, 0xd8302a)
