-- The grade-C oven's door.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.ovenDoor "C" }
