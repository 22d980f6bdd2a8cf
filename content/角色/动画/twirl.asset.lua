-- The chef twirling in new clothes.
local moves = require "cast.chef.moves"
return moves.clip(moves.twirl)
