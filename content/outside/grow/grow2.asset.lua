-- The state machine of level 2's growing building (see outside/grow.lua).
return require("outside.grow").controller(2)
