-- The inn's level 5 growth, its "after" state (see outside/grow.lua).
return require("outside.grow").clip(5, "after", true)
