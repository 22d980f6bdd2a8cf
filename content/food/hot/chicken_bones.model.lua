-- The roasting chicken's bone ends, which stay white.
local hot = require "food.hot.parts"
return require("kit").model { hot.chickenBones() }
