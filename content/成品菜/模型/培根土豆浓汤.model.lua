-- 培根土豆浓汤, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("培根土豆浓汤", false)
