-- 肥牛饭, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("肥牛饭", false)
