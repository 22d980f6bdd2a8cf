-- The street's lit windows and lanterns at night (outside/street).
return require("outside.street").nightGlow()
