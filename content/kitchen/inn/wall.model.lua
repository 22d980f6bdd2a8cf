-- The inn kitchen's wall: plaster framed in dark wood, with paper windows and shelves of bowls.
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model(P.wall())
