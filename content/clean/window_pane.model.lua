-- A window pane, one metre a side, standing upright and facing +z, with its picture spread once over it.
local kit = require "kit"
return kit.model {
  kit.plane { size = { 1, 1 }, step = .25, color = "white", uv = { u = { 1, 0, 0, .5 }, v = { 0, 1, 0, .5 } } },
  ao = false,
}
