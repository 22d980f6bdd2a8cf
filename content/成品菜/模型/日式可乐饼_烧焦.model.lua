-- 日式可乐饼, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("日式可乐饼", true)
