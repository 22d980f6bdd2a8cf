-- The lawn, the pavements and the road before the Western restaurant (outside/street).
return require("outside.street").ground()
