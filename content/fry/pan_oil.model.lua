-- A film of oil in the pan.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.panOil {} }
