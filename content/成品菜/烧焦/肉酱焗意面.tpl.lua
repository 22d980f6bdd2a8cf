-- 肉酱焗意面 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("肉酱焗意面", true)
