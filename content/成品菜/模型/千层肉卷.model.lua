-- 千层肉卷, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("千层肉卷", false)
