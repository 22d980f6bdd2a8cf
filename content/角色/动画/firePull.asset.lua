-- The chef spraying the kitchen fire.
local moves = require "cast.chef.moves"
return moves.clip(moves.firePull)
