-- 日式拉面, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("日式拉面", false)
