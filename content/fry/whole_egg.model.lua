-- A whole egg for the iron plate.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.wholeEgg {} }
