-- A raw beef patty for the iron plate, 12 cm across.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.rawPatty {}, quality = .6 }
