-- The chef catching the medal.
local moves = require "cast.chef.moves"
return moves.clip(moves.catch)
