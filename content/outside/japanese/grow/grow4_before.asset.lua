-- The inn's level 4 growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(4, "before", true)
