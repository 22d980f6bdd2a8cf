-- The carpet laid on floor 3 of the inn.
return require "餐厅装饰.日式.patterns".texture("carpets", 3)
