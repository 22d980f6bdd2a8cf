-- The ornament "收藏柜" of the Western room.
return require("kit").model { require("餐厅装饰.西式.ornaments")["收藏柜"]() }
