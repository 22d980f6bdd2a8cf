-- The chef sleeping.
local moves = require "cast.chef.moves"
return moves.clip(moves.sleep)
