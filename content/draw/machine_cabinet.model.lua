-- The capsule machine's cabinet, the part that stays still while the crank turns.
local kit = require "kit"
return kit.model { require("draw.parts").cabinet(), quality = .7 }
