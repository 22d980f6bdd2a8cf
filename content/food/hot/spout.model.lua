-- spout for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.spout() }
