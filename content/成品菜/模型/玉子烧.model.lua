-- 玉子烧, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("玉子烧", false)
