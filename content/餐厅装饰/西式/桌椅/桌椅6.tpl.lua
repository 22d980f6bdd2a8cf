-- Table-and-chair set 6 of the Western restaurant.
return require "restaurant.desk" { name = "桌椅6", chairs = { "blue", "blue", "green", "green" } }
