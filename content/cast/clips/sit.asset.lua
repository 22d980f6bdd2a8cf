-- The cast's shared sit clip (the poses are in kit/moves.lua).
local A, M = require "kit.anim", require "kit.moves"
return A.clip(M.sit)
