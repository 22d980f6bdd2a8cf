-- 汉堡薯条, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("汉堡薯条", true)
