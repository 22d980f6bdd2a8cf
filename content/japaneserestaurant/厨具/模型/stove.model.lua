-- The inn kitchen's charcoal stove, which blackens when its station burns.
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model { P.stove { material = "kitchen/burn/stove" } }
