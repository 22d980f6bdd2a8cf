-- The carpet laid on floor 2 of the inn.
return require "餐厅装饰.日式.patterns".texture("carpets", 2)
