-- The chef handing over a gift.
local moves = require "cast.chef.moves"
return moves.clip(moves.give)
