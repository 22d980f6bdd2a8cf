-- pasta bake for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.pastaBake(0xf5d890) }
