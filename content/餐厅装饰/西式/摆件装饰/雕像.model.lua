-- The ornament "雕像" of the Western room.
return require("kit").model { require("餐厅装饰.西式.ornaments")["雕像"]() }
