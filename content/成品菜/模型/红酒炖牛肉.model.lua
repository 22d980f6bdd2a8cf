-- 红酒炖牛肉, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("红酒炖牛肉", false)
