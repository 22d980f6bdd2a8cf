-- A raw prawn for the pan.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.prawn { size = .06 }, quality = .6 }
