-- The inn's level 1 growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(1, "before", true)
