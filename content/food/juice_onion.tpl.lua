-- The juice a cut of the onion throws up.
local F = require "food.steps"
return F.juice(0xf6f0ff, 0xe9d3f0)
