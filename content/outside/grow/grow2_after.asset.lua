-- Level 2's growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(2, "after")
