-- The state machine of level 5's growing building (see outside/grow.lua).
return require("outside.grow").controller(5)
