-- 肥牛饭, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("肥牛饭", true)
