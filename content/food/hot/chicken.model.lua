-- chicken for the heat steps, with its bone ends (the kitchen's picture of it).
local hot = require "food.hot.parts"
return require("kit").model { hot.chicken(), hot.chickenBones() }
