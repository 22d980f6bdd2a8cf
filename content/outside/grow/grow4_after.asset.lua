-- Level 4's growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(4, "after")
