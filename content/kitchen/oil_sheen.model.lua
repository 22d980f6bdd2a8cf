-- The glints that turn slowly over the fryer's oil: a square small enough to turn inside the tub.
local kit = require "kit"
return kit.model { kit.plane { size = { .16, .16 }, step = .16, color = "white", material = "kitchen/oil_sheen",
                               uv = { u = { 6.25, 0, 0, .5 }, v = { 0, -6.25, 0, .5 } }, place = { 0, 0, 0, rx = -90 } },
                   ao = false }
