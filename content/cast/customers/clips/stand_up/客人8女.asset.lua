-- 客人8女 gets down from its chair in 2.167 s, the wait before it walks out.
local A, C = require "kit.anim", require "cast.customers.moves"
return A.clip(C.standUp(2.167))
