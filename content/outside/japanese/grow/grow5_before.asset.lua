-- The inn's level 5 growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(5, "before", true)
