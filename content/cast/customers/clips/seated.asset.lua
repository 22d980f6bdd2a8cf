-- A customer sitting at its table, waiting.
local A, C = require "kit.anim", require "cast.customers.moves"
return A.clip(C.seated)
