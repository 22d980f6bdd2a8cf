-- potato cube for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.cube(.02, 0xf7e6b0) }
