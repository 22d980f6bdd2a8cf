-- A blue bowl of eggs on the worktop.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.eggBowl() }
