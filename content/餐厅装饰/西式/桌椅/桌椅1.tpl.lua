-- Table-and-chair set 1 of the Western restaurant.
return require "restaurant.desk" { name = "桌椅1", chairs = { "green", "blue" } }
