-- 日式麻薯红豆汤 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("日式麻薯红豆汤", true)
