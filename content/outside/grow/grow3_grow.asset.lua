-- Level 3's growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(3, "grow")
