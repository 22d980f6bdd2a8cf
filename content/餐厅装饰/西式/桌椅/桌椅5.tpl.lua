-- Table-and-chair set 5 of the Western restaurant, with its own cloth and chairs (see sets.lua).
return require "restaurant.desk" { name = "桌椅5", table = "餐厅装饰/西式/桌椅/桌子5",
                                   chairs = { "餐厅装饰/西式/桌椅/椅子_white_pink", "餐厅装饰/西式/桌椅/椅子_white_yellow" } }
