-- cheese cap for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.bakeCap(0xfff0a8, .03, 24) }
