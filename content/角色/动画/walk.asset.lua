-- The chef walking.
local moves = require "cast.chef.moves"
return moves.clip(moves.walk)
