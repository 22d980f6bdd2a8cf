-- 照烧鸡腿饭, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("照烧鸡腿饭", false)
