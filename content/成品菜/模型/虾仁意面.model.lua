-- 虾仁意面, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("虾仁意面", false)
