-- A customer hops up onto its chair.
local A, C = require "kit.anim", require "cast.customers.moves"
return A.clip(C.sitDown)
