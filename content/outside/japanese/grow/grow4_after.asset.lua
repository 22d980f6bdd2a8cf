-- The inn's level 4 growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(4, "after", true)
