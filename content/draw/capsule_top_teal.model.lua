-- The teal top half of a capsule, its rim at y = 0.
local kit = require "kit"
return kit.model { require("draw.parts").half("teal", true), quality = .7 }
