-- 炸香蕉配土豆泥 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("炸香蕉配土豆泥", true)
