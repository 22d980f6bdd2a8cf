-- A piece of banana in batter for the fryer, 6 cm long.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.bananaPiece { size = .062 }, quality = .6 }
