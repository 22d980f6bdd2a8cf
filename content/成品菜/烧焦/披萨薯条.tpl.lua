-- 披萨薯条 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("披萨薯条", true)
