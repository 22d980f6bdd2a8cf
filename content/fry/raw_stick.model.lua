-- A potato stick for the fryer.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.stick {}, quality = .6 }
