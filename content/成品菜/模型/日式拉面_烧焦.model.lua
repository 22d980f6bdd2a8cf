-- 日式拉面, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("日式拉面", true)
