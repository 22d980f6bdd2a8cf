-- 肉酱焗意面, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("肉酱焗意面", true)
