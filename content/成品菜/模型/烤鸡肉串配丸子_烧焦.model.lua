-- 烤鸡肉串配丸子, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("烤鸡肉串配丸子", true)
