-- The slot mark "no" (see marks.lua).
return require("kit").model { require("餐厅装饰.位置.marks").no() }
