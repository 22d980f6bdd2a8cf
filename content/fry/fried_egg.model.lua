-- A fried egg on the iron plate.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.friedEgg {} }
