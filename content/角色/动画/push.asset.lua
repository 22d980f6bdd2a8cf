-- The chef pushing the dish cart.
local moves = require "cast.chef.moves"
return moves.clip(moves.push)
