-- The chef clapping.
local moves = require "cast.chef.moves"
return moves.clip(moves.clap)
