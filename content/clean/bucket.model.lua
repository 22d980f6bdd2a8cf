-- The cleaner's bucket of soapy water.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.lathe { profile = { { 0, 0 }, { .1, 0, .01 }, { .12, .18, .01 }, { .11, .18 }, { .09, .02 } }, color = 0x5aa8f0, segments = 20, gloss = .4 },
  kit.clay { shape = S.union(.02, S.sphere(.05):at(-.03, .18, 0), S.sphere(.045):at(.04, .185, .02), S.sphere(.035):at(0, .19, -.05)), color = "white" },
  kit.tube { path = { { -.115, .17, 0 }, { 0, .3, 0 }, { .115, .17, 0 } }, radius = .006, color = 0x3a4a5a },
  quality = .6,
}
