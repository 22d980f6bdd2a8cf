-- The empty bowl a Western guest leaves after a soup or a stew.
local dishes = require "成品菜.dishes"
return dishes.empty("碗")
