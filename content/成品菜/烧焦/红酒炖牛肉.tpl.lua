-- 红酒炖牛肉 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("红酒炖牛肉", true)
