-- The day's sky over the street, with its clouds (outside/street).
return require("outside.street").sky()
