-- The chef talking.
local moves = require "cast.chef.moves"
return moves.clip(moves.talk)
