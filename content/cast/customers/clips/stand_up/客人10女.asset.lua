-- 客人10女 gets down from its chair in 2.067 s, the wait before it walks out.
local A, C = require "kit.anim", require "cast.customers.moves"
return A.clip(C.standUp(2.067))
