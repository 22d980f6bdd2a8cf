-- The inn kitchen's fryer.
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model { P.fryer() }
