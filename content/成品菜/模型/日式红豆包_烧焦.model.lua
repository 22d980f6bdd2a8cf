-- 日式红豆包, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("日式红豆包", true)
