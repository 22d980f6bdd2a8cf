-- 红豆铜锣烧 ready to serve: the dish, a wisp of steam and its shadow on the pass.
local serve = require "成品菜.serve"
return serve("红豆铜锣烧", false)
