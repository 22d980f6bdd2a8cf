-- Floor 3 of the inn.
return require "餐厅装饰.日式.patterns".texture("floors", 3)
