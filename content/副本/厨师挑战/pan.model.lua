-- The computer chef's frying pan: a shallow dark pan on a long wooden handle.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { 0, 0 }, { .1, 0 }, { .12, .035 }, { .11, .035 }, { .09, .008 }, { 0, .008 } }, color = 0x3a3440, gloss = .6, segments = 24 },
  kit.tube { path = { { .11, .03, 0 }, { .3, .05, 0 } }, radius = .014, color = "wood" },
}
