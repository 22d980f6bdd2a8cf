-- 甜甜圈, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("甜甜圈", false)
