-- One of the waiter's moves (see cast/waiter/moves.lua).
local A, W = require "kit.anim", require "cast.waiter.moves"
return A.clip(W.bow)
