-- Level 1's growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(1, "grow")
