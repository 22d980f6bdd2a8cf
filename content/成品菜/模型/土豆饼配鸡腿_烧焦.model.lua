-- 土豆饼配鸡腿, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("土豆饼配鸡腿", true)
