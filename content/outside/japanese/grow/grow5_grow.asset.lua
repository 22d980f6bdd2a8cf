-- The inn's level 5 growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(5, "grow", true)
