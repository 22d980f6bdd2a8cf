-- Table-and-chair set 6 of the Western restaurant, with its own cloth and chairs (see sets.lua).
return require "restaurant.desk" { name = "桌椅6", table = "餐厅装饰/西式/桌椅/桌子6",
                                   chairs = { "餐厅装饰/西式/桌椅/椅子_darkWood_yellow", "餐厅装饰/西式/桌椅/椅子_darkWood_8a70d8" } }
