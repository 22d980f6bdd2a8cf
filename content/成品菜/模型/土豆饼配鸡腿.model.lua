-- 土豆饼配鸡腿, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("土豆饼配鸡腿", false)
