-- sauce cap for the heat steps.
local hot = require "food.hot.parts"
return require("kit").model { hot.bakeCap(0xc8402e, .024, 30) }
