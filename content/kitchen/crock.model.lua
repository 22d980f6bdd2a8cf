-- The kitchen's crock.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.crock() }
