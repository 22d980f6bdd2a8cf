-- 千层肉卷, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("千层肉卷", true)
