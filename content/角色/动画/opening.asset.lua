-- The chef the challenge opening.
local moves = require "cast.chef.moves"
return moves.clip(moves.opening)
