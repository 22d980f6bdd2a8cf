-- The state machine of level 4's growing building (see outside/grow.lua).
return require("outside.grow").controller(4)
