-- 海苔豆腐 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("海苔豆腐", true)
