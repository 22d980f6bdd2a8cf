-- The chef saying sorry.
local moves = require "cast.chef.moves"
return moves.clip(moves.sorryTalk)
