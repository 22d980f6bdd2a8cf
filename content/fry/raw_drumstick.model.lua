-- A raw chicken drumstick for the pan.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.drumstick {}, quality = .6 }
