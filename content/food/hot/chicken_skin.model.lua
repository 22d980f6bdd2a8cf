-- The roasting chicken's body, which browns in the oven.
local hot = require "food.hot.parts"
return require("kit").model { hot.chicken() }
