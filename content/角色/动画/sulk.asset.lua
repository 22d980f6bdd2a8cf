-- The chef sulking.
local moves = require "cast.chef.moves"
return moves.clip(moves.sulk)
