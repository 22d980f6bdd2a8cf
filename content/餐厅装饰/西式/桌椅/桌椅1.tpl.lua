-- Table-and-chair set 1 of the Western restaurant, with its own cloth and chairs (see sets.lua).
return require "restaurant.desk" { name = "桌椅1", table = "餐厅装饰/西式/桌椅/桌子1", chairs = { "green", "blue" } }
