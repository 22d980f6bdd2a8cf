-- The chef showing off while waiting.
local moves = require "cast.chef.moves"
return moves.clip(moves.perform)
