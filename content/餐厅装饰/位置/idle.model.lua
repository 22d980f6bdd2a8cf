-- The slot mark "idle" (see marks.lua).
return require("kit").model { require("餐厅装饰.位置.marks").idle() }
