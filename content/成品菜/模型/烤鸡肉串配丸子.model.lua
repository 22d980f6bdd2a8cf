-- 烤鸡肉串配丸子, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("烤鸡肉串配丸子", false)
