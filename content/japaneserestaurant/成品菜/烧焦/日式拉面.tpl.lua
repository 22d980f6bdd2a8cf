-- 日式拉面 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("日式拉面", true)
