-- The state machine of level 4's growing inn (see outside/grow.lua).
return require("outside.grow").controller(4, "outside/japanese/grow")
