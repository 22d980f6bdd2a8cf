-- 烤鸡, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("烤鸡", true)
