-- The red top half of a capsule, its rim at y = 0.
local kit = require "kit"
return kit.model { require("draw.parts").half("red", true), quality = .7 }
