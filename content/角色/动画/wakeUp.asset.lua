-- The chef waking with a stretch.
local moves = require "cast.chef.moves"
return moves.clip(moves.wakeUp)
