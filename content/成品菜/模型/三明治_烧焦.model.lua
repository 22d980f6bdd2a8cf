-- 三明治, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("三明治", true)
