-- The oven's glowing heating rods.
local hot = require "food.hot.parts"
return require("kit").model { hot.ovenHeaters() }
