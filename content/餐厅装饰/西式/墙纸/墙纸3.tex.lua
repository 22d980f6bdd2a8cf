-- Wallpaper 3 of the Western room.
return require "餐厅装饰.西式.patterns".texture("walls", 3)
