-- Level 1's growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(1, "after")
