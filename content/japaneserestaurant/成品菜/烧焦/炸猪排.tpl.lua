-- 炸猪排 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("炸猪排", true)
