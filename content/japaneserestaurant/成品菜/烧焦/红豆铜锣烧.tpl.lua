-- 红豆铜锣烧 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("红豆铜锣烧", true)
