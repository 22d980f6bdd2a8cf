-- The ornament "日式装饰10" of the inn.
return require("kit").model { require("餐厅装饰.日式.ornaments")["日式装饰10"]() }
