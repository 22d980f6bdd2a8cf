-- The state machine of level 1's growing inn (see outside/grow.lua).
return require("outside.grow").controller(1, "outside/japanese/grow")
