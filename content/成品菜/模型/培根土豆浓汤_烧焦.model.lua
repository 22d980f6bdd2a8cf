-- 培根土豆浓汤, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("培根土豆浓汤", true)
