-- Beaten egg in its bowl.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.eggPool {} }
