-- The omelette's sheet of egg.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.omeletteSheet {} }
