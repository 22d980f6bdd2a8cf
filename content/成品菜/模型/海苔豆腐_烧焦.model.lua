-- 海苔豆腐, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("海苔豆腐", true)
