-- 烤鸡肉串配丸子 burnt: the charred dish under a wisp of smoke.
local serve = require "成品菜.serve"
return serve("烤鸡肉串配丸子", true)
