-- The oven assistant's baking tray in a big yellow oven mitt.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.ellipsoid(.05, .06, .045), color = "yellow", gloss = .2, cells = 40 },
  kit.clay { shape = S.box(.13, .008, .1, .006):at(0, .02, .09):cut(S.box(.12, .01, .09, .004):at(0, .03, .09), .003),
             color = 0x9aa6ad, gloss = .8, cells = 56 },
  kit.ball { radii = { .03, .018, .03 }, color = 0xe9a85c, place = { -.04, .035, .09 } },
  kit.ball { radii = { .03, .018, .03 }, color = 0xd98c44, place = { .045, .035, .1 } },
}
