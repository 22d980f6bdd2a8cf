-- 培根土豆浓汤 burnt: the charred dish under a curl of smoke.
local serve = require "成品菜.serve"
return serve("培根土豆浓汤", true)
