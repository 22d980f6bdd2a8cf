-- The state machine of level 5's growing inn (see outside/grow.lua).
return require("outside.grow").controller(5, "outside/japanese/grow")
