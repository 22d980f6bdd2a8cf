-- A battered fish fillet for the fryer.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.fillet {}, quality = .6 }
