-- 草莓松饼, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("草莓松饼", false)
