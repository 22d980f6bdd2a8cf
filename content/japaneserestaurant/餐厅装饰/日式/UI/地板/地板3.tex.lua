-- The card picture of the inn's floor 3, its carpet laid across it.
return require "餐厅装饰.日式.patterns".swatch("floors", 3)
