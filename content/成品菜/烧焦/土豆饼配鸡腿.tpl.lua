-- 土豆饼配鸡腿 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("土豆饼配鸡腿", true)
