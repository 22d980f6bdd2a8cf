-- Table-and-chair set 4 of the Western restaurant.
return require "restaurant.desk" { name = "桌椅4", chairs = { "blue", "green" } }
