-- The night's sky over the street (outside/street).
return require("outside.street").nightSky()
