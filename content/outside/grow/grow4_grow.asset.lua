-- Level 4's growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(4, "grow")
