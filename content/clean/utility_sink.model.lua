-- The back room's deep washing basin for mops and buckets: a white tub on a cream stand with a steel tap
-- and a bar of soap, and a mop leaning beside it. It stands on y = 0 with its back at z = 0.
local kit = require "kit"
local steel = 0xb8c4cc
return kit.model {
  kit.box { size = { .72, .5, .46 }, round = .04, color = 0xfff0d8, place = { 0, .25, .25 } },
  kit.box { size = { .66, .44, .03 }, round = .02, color = 0xfff8ec, place = { 0, .26, .48 } },
  kit.box { size = { .8, .3, .54 }, round = .06, color = "white", gloss = .5, place = { 0, .65, .27 } },
  kit.box { size = { .64, .04, .38 }, round = .04, color = 0x9fd8e8, gloss = .8, place = { 0, .79, .27 } },
  kit.tube { path = { { 0, .8, .03 }, { 0, 1.1, .03 }, { 0, 1.14, .12 }, { 0, 1.06, .18 } }, radius = .025, color = steel, gloss = .8 },
  kit.ball { radii = { .04, .03, .04 }, color = "red", place = { -.1, 1.02, .04 } },
  kit.ball { radii = { .04, .03, .04 }, color = "blue", place = { .1, 1.02, .04 } },
  kit.box { size = { .12, .04, .08 }, round = .02, color = "pink", place = { .28, .82, .1 } },
  -- The mop: a wooden handle leaning on the wall, its yarn head on the floor.
  kit.tube { path = { { .55, .08, .2 }, { .62, 1.3, .04 } }, radius = .022, color = 0xe9a85c },
  kit.ball { radii = { .13, .08, .1 }, color = 0xfffaf2, place = { .55, .07, .2 } },
  ao = false,
}
