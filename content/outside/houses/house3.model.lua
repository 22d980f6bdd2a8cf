-- House 3 of the street before the Western restaurant (outside/street).
return require("outside.street").houseModel(3)
