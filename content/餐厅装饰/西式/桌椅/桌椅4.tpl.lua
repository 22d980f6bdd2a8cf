-- Table-and-chair set 4 of the Western restaurant, with its own cloth and chairs (see sets.lua).
return require "restaurant.desk" { name = "桌椅4", table = "餐厅装饰/西式/桌椅/桌子4",
                                   chairs = { "餐厅装饰/西式/桌椅/椅子_darkWood_coral", "餐厅装饰/西式/桌椅/椅子_darkWood_teal" } }
