-- The state machine of level 3's growing building (see outside/grow.lua).
return require("outside.grow").controller(3)
