-- The kitchen's stove, which blackens when its station burns.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.stove { material = "kitchen/burn/stove" } }
