-- 生鱼片寿司 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("生鱼片寿司", true)
