-- 甜甜圈 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("甜甜圈", true)
