-- 草莓松饼, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("草莓松饼", true)
