-- The inn's level 1 growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(1, "grow", true)
