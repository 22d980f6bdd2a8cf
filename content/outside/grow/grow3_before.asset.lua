-- Level 3's growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(3, "before")
