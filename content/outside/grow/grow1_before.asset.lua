-- Level 1's growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(1, "before")
