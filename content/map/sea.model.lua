-- The sea around the island: a teal plane with a foam ring at the shore, wide enough that no edge shows.
local kit = require "kit"
return kit.model {
  kit.plane { size = { 200, 200 }, step = 20, color = 0x52c8d8, gloss = .6, place = { 0, 0, 0, rx = -90 } },
  kit.lathe { profile = { { 9.2, 0 }, { 10.0, 0, .1 }, { 10.0, .02 }, { 9.2, .02 } }, color = 0xe8fbff, segments = 48 },
  quality = .4,
}
