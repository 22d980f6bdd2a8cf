-- The chef holding a dish.
local moves = require "cast.chef.moves"
return moves.clip(moves.hold)
