-- 炸香蕉配土豆泥, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("炸香蕉配土豆泥", true)
