-- The night's sleeping moon (outside/street).
return require("outside.street").moon()
