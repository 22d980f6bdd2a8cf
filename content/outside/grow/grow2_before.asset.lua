-- Level 2's growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(2, "before")
