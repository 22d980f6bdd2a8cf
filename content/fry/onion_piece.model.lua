-- A piece of cut onion for the pan.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.onionPiece(), quality = .6 }
