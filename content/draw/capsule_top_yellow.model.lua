-- The yellow top half of a capsule, its rim at y = 0.
local kit = require "kit"
return kit.model { require("draw.parts").half("yellow", true), quality = .7 }
