-- 虾仁意面, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("虾仁意面", true)
