-- A star of the night sky (outside/street).
return require("outside.street").star()
