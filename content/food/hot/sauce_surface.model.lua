-- sauce surface for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.surface(.104, 0xf07a5c, 44) }
