-- The card picture of the inn's wallpaper 3 over its wainscot.
return require "餐厅装饰.日式.patterns".swatch("walls", 3)
