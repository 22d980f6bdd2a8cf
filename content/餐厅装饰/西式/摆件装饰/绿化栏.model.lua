-- The ornament "绿化栏" of the Western room.
return require("kit").model { require("餐厅装饰.西式.ornaments")["绿化栏"]() }
