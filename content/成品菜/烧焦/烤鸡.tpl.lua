-- 烤鸡 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("烤鸡", true)
