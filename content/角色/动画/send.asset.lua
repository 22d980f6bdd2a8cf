-- The chef seeing a customer off.
local moves = require "cast.chef.moves"
return moves.clip(moves.send)
