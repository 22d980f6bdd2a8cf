-- The carpet laid on floor 1 of the inn.
return require "餐厅装饰.日式.patterns".texture("carpets", 1)
