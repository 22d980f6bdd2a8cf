-- The grade-D pot.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.pot "D" }
