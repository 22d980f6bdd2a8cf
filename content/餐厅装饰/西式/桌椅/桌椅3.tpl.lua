-- Table-and-chair set 3 of the Western restaurant, with its own cloth and chairs (see sets.lua).
return require "restaurant.desk" { name = "桌椅3", table = "餐厅装饰/西式/桌椅/桌子3",
                                   chairs = { "room/chair_green" } }
