-- The ornament "花瓶" of the Western room.
return require("kit").model { require("餐厅装饰.西式.ornaments")["花瓶"]() }
