-- The grade-C pot.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.pot "C" }
