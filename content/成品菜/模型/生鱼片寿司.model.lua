-- 生鱼片寿司, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("生鱼片寿司", false)
