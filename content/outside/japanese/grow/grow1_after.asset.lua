-- The inn's level 1 growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(1, "after", true)
