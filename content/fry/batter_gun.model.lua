-- The batter gun that shoots the muffin's batter.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.batterGun {} }
