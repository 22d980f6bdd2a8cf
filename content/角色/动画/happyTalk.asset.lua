-- The chef talking happily.
local moves = require "cast.chef.moves"
return moves.clip(moves.happyTalk)
