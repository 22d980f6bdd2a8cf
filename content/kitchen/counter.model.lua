-- The kitchen's worktop: a cream top on a coral front with a yellow edge, longer than the row of
-- stations so its ends never show. This is its frame: the yellow edge along the whole length and the two
-- plain ends; each station stands on a desk of its own between them (kitchen.desks), which burns alone.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model {
  parts.desk { x = -2.9, width = 1 },
  parts.desk { x = 2.9, width = 1 },
  kit.box { size = { 6.82, .05, .05 }, round = .02, color = 0xffc83a, place = { 0, .87, .4 }, step = .4 },
}
