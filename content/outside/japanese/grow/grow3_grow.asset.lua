-- The inn's level 3 growth, its "grow" state (see outside/grow.lua).
return require("outside.grow").clip(3, "grow", true)
