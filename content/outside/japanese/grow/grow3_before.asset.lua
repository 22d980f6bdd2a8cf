-- The inn's level 3 growth, its "before" state (see outside/grow.lua).
return require("outside.grow").clip(3, "before", true)
