-- The ornament "留声机" of the Western room.
return require("kit").model { require("餐厅装饰.西式.ornaments")["留声机"]() }
