-- Wallpaper 4 of the inn, its part A.
return require "餐厅装饰.日式.patterns".texture("walls", 4, "A")
