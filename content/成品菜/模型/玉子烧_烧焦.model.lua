-- 玉子烧, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("玉子烧", true)
