-- A served cola: a clear cup of dark cola with ice, a red-and-white straw.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { 0, 0 }, { .032, 0, .004 }, { .038, .09, .002 }, { .04, .1, .002, color = "white" }, { .036, .1 }, { 0, .1 } },
              color = 0x5a2a18, segments = 28, gloss = .9 },
  kit.box { size = { .018, .014, .018 }, round = .004, color = 0xe8f6ff, gloss = .9, place = { .008, .098, .004, ry = 20 } },
  kit.box { size = { .016, .012, .016 }, round = .004, color = 0xe8f6ff, gloss = .9, place = { -.01, .097, -.008, ry = -15 } },
  kit.tube { path = { { .006, .05, 0 }, { .01, .13, .004 }, { .026, .15, .004 } }, radius = .004, color = "red", gloss = .5 },
  quality = .6,
}
