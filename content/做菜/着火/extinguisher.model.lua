-- A red fire extinguisher held upright, its black hose curling round to a nozzle that points ahead
-- (+z), with a round gauge on its shoulder.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { 0, 0 }, { .055, 0, .01 }, { .06, .02, .02 }, { .06, .26, .03 }, { .045, .3, .02 }, { .02, .31 }, { 0, .31 } },
              color = "red", segments = 32, gloss = .6 },
  kit.lathe { profile = { { 0, .3 }, { .024, .3 }, { .024, .34, .004 }, { 0, .345 } }, color = 0x3a3438, segments = 20, gloss = .4 },
  kit.box { size = { .02, .016, .11 }, round = .006, color = 0x3a3438, place = { 0, .35, .03, rx = -12 } },
  kit.tube { path = { { .02, .33, 0 }, { .07, .33, .02 }, { .08, .28, .06 }, { .06, .24, .1 }, { .03, .24, .14 } },
             radius = .011, color = 0x3a3438, gloss = .3 },
  kit.lathe { profile = { { 0, 0 }, { .016, 0 }, { .012, .05 }, { 0, .05 } }, color = 0x3a3438, segments = 16,
              place = { .03, .24, .14, rx = 90 } },
  kit.disc { radius = .022, height = .01, round = .003, color = "white", place = { 0, .24, .055, rx = 90 } },
  kit.box { size = { .08, .06, .004 }, round = .002, color = "white", place = { 0, .14, .06 } },
  quality = .7,
}
