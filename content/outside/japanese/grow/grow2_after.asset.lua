-- The inn's level 2 growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(2, "after", true)
