-- Table-and-chair set 5 of the Western restaurant.
return require "restaurant.desk" { name = "桌椅5", chairs = { "green", "green", "blue", "blue" } }
