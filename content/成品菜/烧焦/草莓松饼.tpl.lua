-- 草莓松饼 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("草莓松饼", true)
