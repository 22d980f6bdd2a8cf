-- 玉子烧 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("玉子烧", true)
