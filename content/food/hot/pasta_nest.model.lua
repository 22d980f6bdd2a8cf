-- pasta nest for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.pastaNest(.1, 0xf5dc98) }
