-- The chef the VS pose.
local moves = require "cast.chef.moves"
return moves.clip(moves.vs)
