-- Level 5's growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(5, "before")
