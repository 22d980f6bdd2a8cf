-- 三明治, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("三明治", false)
