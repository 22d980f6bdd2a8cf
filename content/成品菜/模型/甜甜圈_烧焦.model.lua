-- 甜甜圈, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("甜甜圈", true)
