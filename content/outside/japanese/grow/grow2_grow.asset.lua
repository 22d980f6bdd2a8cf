-- The inn's level 2 growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(2, "grow", true)
