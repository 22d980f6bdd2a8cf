-- Floor 4 of the inn.
return require "餐厅装饰.日式.patterns".texture("floors", 4)
