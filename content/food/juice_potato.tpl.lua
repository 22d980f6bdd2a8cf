-- The juice a cut of the potato throws up.
local F = require "food.steps"
return F.juice(0xfff2d8, 0xf0dcb0)
