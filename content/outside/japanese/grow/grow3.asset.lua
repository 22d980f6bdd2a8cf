-- The state machine of level 3's growing inn (see outside/grow.lua).
return require("outside.grow").controller(3, "outside/japanese/grow")
