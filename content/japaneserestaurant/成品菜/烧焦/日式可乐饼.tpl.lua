-- 日式可乐饼 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("日式可乐饼", true)
