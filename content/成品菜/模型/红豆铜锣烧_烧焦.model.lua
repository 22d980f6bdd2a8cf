-- 红豆铜锣烧, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("红豆铜锣烧", true)
