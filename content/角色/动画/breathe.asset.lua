-- The chef breathing while waiting.
local moves = require "cast.chef.moves"
return moves.clip(moves.breathe)
