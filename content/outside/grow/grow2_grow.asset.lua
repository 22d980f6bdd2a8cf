-- Level 2's growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(2, "grow")
