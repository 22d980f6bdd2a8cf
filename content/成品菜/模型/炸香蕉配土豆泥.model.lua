-- 炸香蕉配土豆泥, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("炸香蕉配土豆泥", false)
