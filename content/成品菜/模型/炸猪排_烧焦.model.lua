-- 炸猪排, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("炸猪排", true)
