-- The washing counter: a cream cupboard under a wooden top, a steel sink of soapy water in the middle,
-- room for the dirty stack on the left and a blue drainer on the right; two cupboard doors face the room.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.box { size = { 1.7, .8, .6 }, round = .04, color = 0xfff0d8, place = { 0, .4, 0 } },
  kit.box { size = { 1.76, .06, .66 }, round = .025, color = 0xd98e4e, place = { 0, .83, 0 } },
  kit.box { size = { .46, .02, .42 }, round = .05, color = 0xc8d4dc, gloss = .8, place = { 0, .861, 0 } },
  kit.clay { shape = S.union(.02, S.sphere(.05):at(-.16, .865, .14), S.sphere(.04):at(-.08, .87, .16), S.sphere(.035):at(.15, .865, .15)),
             color = "white" },
  kit.tube { path = { { 0, .86, -.26 }, { 0, 1.1, -.26 }, { 0, 1.14, -.18 }, { 0, 1.08, -.12 } }, radius = .02,
             color = 0xb8c4cc, gloss = .8 },
  kit.box { size = { .44, .02, .4 }, round = .02, color = 0x5cc4e0, gloss = .6, place = { .58, .862, 0 } },
  kit.box { size = { .06, .05, .36 }, round = .02, color = 0x4aa8c8, place = { .78, .88, 0 } },
  kit.box { size = { .79, .6, .03 }, round = .02, color = 0xfff8ec, place = { -.42, .42, .305 } },
  kit.box { size = { .79, .6, .03 }, round = .02, color = 0xfff8ec, place = { .42, .42, .305 } },
  kit.ball { radii = { .03, .03, .02 }, color = "teal", place = { -.1, .55, .33 } },
  kit.ball { radii = { .03, .03, .02 }, color = "yellow", place = { .1, .55, .33 } },
  ao = false,
}
