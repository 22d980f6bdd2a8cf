-- 关东煮, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("关东煮", true)
