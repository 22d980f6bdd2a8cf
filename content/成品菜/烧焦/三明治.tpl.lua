-- 三明治 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("三明治", true)
