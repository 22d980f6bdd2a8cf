-- 烤鳗鱼盖饭, as it comes out of the kitchen.
local dishes = require "成品菜.dishes"
return dishes.model("烤鳗鱼盖饭", false)
