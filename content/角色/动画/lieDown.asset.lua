-- The chef lying down to rest.
local moves = require "cast.chef.moves"
return moves.clip(moves.lieDown)
