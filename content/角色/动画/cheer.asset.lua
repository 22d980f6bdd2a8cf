-- The chef cheering.
local moves = require "cast.chef.moves"
return moves.clip(moves.cheer)
