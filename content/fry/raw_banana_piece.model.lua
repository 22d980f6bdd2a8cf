-- A piece of banana in batter for the fryer.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.bananaPiece {}, quality = .6 }
