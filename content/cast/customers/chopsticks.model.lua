-- A pair of red-tipped chopsticks held together.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.union(0, { S.capsule({ -.004, -.08, 0 }, { -.002, .1, 0 }, .004, .0025),
                                  S.capsule({ .004, -.08, 0 }, { .002, .1, .004 }, .004, .0025) }),
             color = "wood", gloss = .4, cells = 40, paints = { { S.half({ 0, 1, 0 }, .05), "red" } } },
  quality = .6,
}
