-- Level 4's growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(4, "before")
