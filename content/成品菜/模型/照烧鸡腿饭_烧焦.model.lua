-- 照烧鸡腿饭, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("照烧鸡腿饭", true)
