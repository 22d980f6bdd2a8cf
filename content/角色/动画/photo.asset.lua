-- The chef posing for the photo.
local moves = require "cast.chef.moves"
return moves.clip(moves.photo)
