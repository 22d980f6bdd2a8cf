-- 披萨薯条, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("披萨薯条", true)
