-- 红豆铜锣烧, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("红豆铜锣烧", false)
