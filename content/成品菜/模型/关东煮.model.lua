-- 关东煮, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("关东煮", false)
