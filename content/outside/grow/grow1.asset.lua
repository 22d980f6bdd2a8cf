-- The state machine of level 1's growing building (see outside/grow.lua).
return require("outside.grow").controller(1)
