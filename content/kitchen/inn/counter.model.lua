-- The inn kitchen's worktop frame: the two plain ends and a dark edge along the whole length; each
-- station stands on a desk of its own between them (kitchen/inn/desks), which burns alone.
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model {
  P.desk { x = -2.9, width = 1 },
  P.desk { x = 2.9, width = 1 },
  kit.box { size = { 6.82, .05, .05 }, round = .02, color = P.beam, place = { 0, .87, .4 }, step = .4 },
}
