-- The kitchen's tomato_bowl.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.tomatoBowl() }
