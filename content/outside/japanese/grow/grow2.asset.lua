-- The state machine of level 2's growing inn (see outside/grow.lua).
return require("outside.grow").controller(2, "outside/japanese/grow")
