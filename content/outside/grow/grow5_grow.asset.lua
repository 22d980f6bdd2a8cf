-- Level 5's growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(5, "grow")
