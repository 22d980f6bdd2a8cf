-- The inn's level 4 growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(4, "grow", true)
