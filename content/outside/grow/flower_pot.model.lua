-- A terracotta pot with a sunflower: the pot stands from the start, the flower grows out of it in a
-- material of its own (the second).
local kit = require "kit"
local S = kit.shape
local grow = "outside/grow/flower"
return kit.model {
  kit.lathe { profile = { { 0, 0 }, { .1, 0, .015 }, { .13, .2, .015 }, { .15, .2, .01 }, { .15, .24, .01 }, { 0, .24 } },
              color = 0xd9774a, segments = 20 },
  kit.tube { path = { { 0, .22, 0 }, { .02, .5, 0 }, { 0, .72, .02 } }, radius = .018, color = "leaf", smooth = true, material = grow },
  kit.clay { shape = S.ellipsoid(.09, .025, .05):place { .07, .42, 0, rz = 25 }, color = "leaf", cells = 24, material = grow },
  kit.clay { shape = S.ellipsoid(.09, .025, .05):place { -.07, .52, 0, rz = -25 }, color = "leaf", cells = 24, material = grow },
  kit.disc { radius = .14, height = .03, round = .012, color = "yellow", segments = 16, place = { 0, .74, .03, rx = 80 }, material = grow },
  kit.disc { radius = .065, height = .04, round = .015, color = 0x8a5230, segments = 14, place = { 0, .745, .045, rx = 80 }, material = grow },
  quality = .5,
}
