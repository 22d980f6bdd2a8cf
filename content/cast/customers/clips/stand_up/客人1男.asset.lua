-- 客人1男 gets down from its chair in 1.467 s, the wait before it walks out.
local A, C = require "kit.anim", require "cast.customers.moves"
return A.clip(C.standUp(1.467))
