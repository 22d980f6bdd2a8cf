-- Level 3's growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(3, "after")
