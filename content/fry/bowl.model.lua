-- The bowl of beaten egg.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.bowl {} }
