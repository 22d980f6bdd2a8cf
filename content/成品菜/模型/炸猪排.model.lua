-- 炸猪排, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("炸猪排", false)
