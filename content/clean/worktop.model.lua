-- A stretch of kitchen worktop: a warm wooden top on a cream cupboard standing on a darker plinth, its
-- two doors facing the room with a round knob each by the middle.
local kit = require "kit"
return kit.model {
  kit.box { size = { 1.54, .08, .54 }, round = .02, color = 0xe2bf92, place = { 0, .04, 0 } },
  kit.box { size = { 1.6, .72, .6 }, round = .04, color = 0xfff0d8, place = { 0, .44, 0 } },
  kit.box { size = { 1.66, .06, .66 }, round = .025, color = 0xe6a866, place = { 0, .83, 0 } },
  kit.box { size = { .74, .6, .03 }, round = .02, color = 0xfff8ec, place = { -.39, .45, .305 } },
  kit.box { size = { .74, .6, .03 }, round = .02, color = 0xfff8ec, place = { .39, .45, .305 } },
  kit.ball { radii = { .03, .03, .02 }, color = "teal", place = { -.1, .56, .33 } },
  kit.ball { radii = { .03, .03, .02 }, color = "yellow", place = { .1, .56, .33 } },
  ao = false,
}
