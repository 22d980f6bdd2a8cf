-- The inn's table set 6: a low table with its runner and four floor chairs (see 餐厅装饰/日式/桌椅/sets.lua).
local folder = "餐厅装饰/日式/桌椅/"
return require "restaurant.desk" { name = "桌椅6", table = folder .. "桌子6", top = .36,
                                   chairs = { folder .. "椅子6_1", folder .. "椅子6_2" } }
