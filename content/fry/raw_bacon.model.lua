-- A raw rasher of bacon for the iron plate, 15 cm long.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.rawBacon {} }
