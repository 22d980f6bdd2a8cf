-- Table-and-chair set 2 of the Western restaurant.
return require "restaurant.desk" { name = "桌椅2", chairs = { "blue" } }
