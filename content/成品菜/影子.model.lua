-- The soft round shadow a dish casts on the pass.
local kit = require "kit"
return kit.model { kit.disc { radius = .16, height = .001, color = "ink", segments = 32 }, ao = false }
