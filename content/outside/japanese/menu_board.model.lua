-- A standing menu board before the inn's door: a wooden easel holding a paper sheet with the day's
-- dishes brushed on it, under a little tiled cap. The crowd's place: the star-up takes it away.
local kit = require "kit"
local S = kit.shape
local wood, paper, ink = 0x5a3a26, 0xfff4dc, 0x3a2226
local parts = {
  kit.box { size = { .08, 1.3, .08 }, round = .02, color = wood, place = { -.32, .62, 0, rx = -8 } },
  kit.box { size = { .08, 1.3, .08 }, round = .02, color = wood, place = { .32, .62, 0, rx = -8 } },
  kit.box { size = { .08, 1.2, .08 }, round = .02, color = wood, place = { 0, .58, -.28, rx = 18 } },
  kit.box { size = { .66, .86, .04 }, round = .015, color = paper, place = { 0, .8, .06, rx = -8 } },
  kit.box { size = { .78, .08, .18 }, round = .03, color = 0x4e5d72, place = { 0, 1.3, .0, rx = -8 } },
  kit.ball { radii = { .07, .07, .01 }, color = 0xd8403a, segments = 12, place = { 0, 1.08, .1, rx = -8 } },
}
for i = 0, 3 do
  parts[#parts + 1] = kit.box { size = { .04, .42 - (i % 2) * .12, .01 }, round = .005, color = ink,
                                place = { -.2 + i * .13, .76 + (i % 2) * .04, .09, rx = -8 } }
end
return kit.model { parts, quality = .6 }
