-- The Western restaurant's lit windows at night (outside/street).
return require("outside.street").westernGlow()
