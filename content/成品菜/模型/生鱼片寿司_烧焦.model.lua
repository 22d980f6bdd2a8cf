-- 生鱼片寿司, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("生鱼片寿司", true)
