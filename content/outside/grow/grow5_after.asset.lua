-- Level 5's growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(5, "after")
