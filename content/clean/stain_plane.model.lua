-- A flat square, one metre a side, facing up, with its picture spread once over it: what stain pictures
-- and their masks are drawn on.
local kit = require "kit"
return kit.model {
  kit.plane { size = { 1, 1 }, step = .25, color = "white", uv = { u = { 1, 0, 0, .5 }, v = { 0, 1, 0, .5 } },
              place = { 0, 0, 0, rx = -90 } },
  ao = false,
}
