-- The street before the Western restaurant by day round its houses: trees, lamps, benches (outside/street).
return require("outside.street").model()
