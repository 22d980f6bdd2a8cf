-- 日式麻薯红豆汤, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("日式麻薯红豆汤", true)
