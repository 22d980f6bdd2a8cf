-- baked top for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.bakeCap(0xf0b448, .034, 28) }
