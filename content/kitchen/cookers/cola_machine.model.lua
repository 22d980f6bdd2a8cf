-- The cola machine of the Western drink station.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.colaMachine() }
