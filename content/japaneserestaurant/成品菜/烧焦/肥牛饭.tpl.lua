-- 肥牛饭 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("肥牛饭", true)
