-- The cream bottom half of a capsule, its rim at y = 0.
local kit = require "kit"
return kit.model { require("draw.parts").half("cream", false), quality = .7 }
