-- The title's start button: a big round green clay button with a white play mark, standing on its rim
-- facing the player.
local kit = require "kit"
local S = kit.shape

-- Seen from the front the model's -x is on the right: the mark points there.
local tri = { { .11, -.14 }, { .11, .14 }, { -.15, 0 } }
return kit.model {
  kit.lathe { profile = { { 0, 0 }, { .34, 0, .04 }, { .34, .05, .03 }, { 0, .05 } }, color = "white", segments = 40,
              place = { 0, 0, 0, rx = 90 } },
  kit.lathe { profile = { { 0, .02 }, { .3, .02, .05 }, { .3, .11, .05 }, { 0, .13 } }, color = "green", segments = 40,
              gloss = .5, place = { 0, 0, 0, rx = 90 } },
  kit.clay { shape = S.extrude(tri, .02, .02):at(-.01, 0, .13), color = "white", cells = 40, error = .003 },
  kit.ball { radii = { .14, .04, .02 }, color = 0xb4ec8c, emit = .4, place = { .05, .215, .12, rz = -12 } },
  quality = .8,
}
