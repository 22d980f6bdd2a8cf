-- A stretch of kitchen worktop: a warm wooden top on a cream cupboard with round knobs.
local kit = require "kit"
return kit.model {
  kit.box { size = { 1.6, .8, .6 }, round = .04, color = 0xfff0d8, place = { 0, .4, 0 } },
  kit.box { size = { 1.66, .06, .66 }, round = .025, color = 0xe6a866, place = { 0, .83, 0 } },
  kit.ball { radii = { .03, .03, .02 }, color = "teal", place = { -.4, .6, -.31 } },
  kit.ball { radii = { .03, .03, .02 }, color = "yellow", place = { .4, .6, -.31 } },
  ao = false,
}
