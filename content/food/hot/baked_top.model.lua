-- baked top for the heat steps: golden, with browned blisters.
local hot = require "food.hot.parts"
return require("kit").model { hot.bakeCap(0xf0b448, .034, 28, 0xc8782c) }
