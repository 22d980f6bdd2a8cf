-- beef chunk for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.chunk(0xd04a4a) }
