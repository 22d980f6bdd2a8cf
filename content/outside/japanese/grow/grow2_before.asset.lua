-- The inn's level 2 growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(2, "before", true)
