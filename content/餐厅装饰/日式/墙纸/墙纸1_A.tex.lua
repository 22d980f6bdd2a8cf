-- Wallpaper 1 of the inn, its part A.
return require "餐厅装饰.日式.patterns".texture("walls", 1, "A")
