-- The empty plate a Western guest leaves, with a few crumbs.
local dishes = require "成品菜.dishes"
return dishes.empty("盘子")
