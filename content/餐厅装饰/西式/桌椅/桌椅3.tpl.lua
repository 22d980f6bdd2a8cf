-- Table-and-chair set 3 of the Western restaurant.
return require "restaurant.desk" { name = "桌椅3", chairs = { "green" } }
