-- The juice a cut of the carrot throws up.
local F = require "food.steps"
return F.juice(0xffa040, 0xff8a2a)
