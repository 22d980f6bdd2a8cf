-- The ornament "金属摆件" of the Western room.
return require("kit").model { require("餐厅装饰.西式.ornaments")["金属摆件"]() }
