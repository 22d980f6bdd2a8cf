-- 汉堡薯条, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("汉堡薯条", false)
