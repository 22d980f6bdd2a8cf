-- 关东煮 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("关东煮", true)
