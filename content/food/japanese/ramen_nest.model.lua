-- A nest of ramen noodles in the pot.
local hot = require "food.hot.parts"
return require("kit").model { hot.pastaNest(.075, 0xf4e6b0) }
