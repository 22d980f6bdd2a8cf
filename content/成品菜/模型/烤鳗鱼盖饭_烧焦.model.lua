-- 烤鳗鱼盖饭, burnt.
local dishes = require "成品菜.dishes"
return dishes.model("烤鳗鱼盖饭", true)
