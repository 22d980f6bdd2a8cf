-- Wallpaper 5 of the inn, its part B.
return require "餐厅装饰.日式.patterns".texture("walls", 5, "B")
