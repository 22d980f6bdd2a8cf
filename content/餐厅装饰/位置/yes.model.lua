-- The slot mark "yes" (see marks.lua).
return require("kit").model { require("餐厅装饰.位置.marks").yes() }
