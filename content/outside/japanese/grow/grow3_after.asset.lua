-- The inn's level 3 growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(3, "after", true)
