-- 红酒炖牛肉, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("红酒炖牛肉", true)
