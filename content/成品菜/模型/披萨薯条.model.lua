-- 披萨薯条, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("披萨薯条", false)
