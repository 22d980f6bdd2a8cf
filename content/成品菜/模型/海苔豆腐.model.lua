-- 海苔豆腐, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("海苔豆腐", false)
