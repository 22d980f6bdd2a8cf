-- 炸鱼薯条, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("炸鱼薯条", true)
