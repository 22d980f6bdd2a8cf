-- The opponent's cooking cart: a wooden cart with a little stove on top, a pot of spoons and two shelves
-- of plates below.
local kit = require "kit"
local p = {
  kit.box { size = { 1.1, .06, .6 }, round = .02, color = "wood", gloss = .3, place = { 0, .82, 0 } },
  kit.box { size = { 1.04, .05, .54 }, round = .02, color = 0xb86f3c, place = { 0, .35, 0 } },
  kit.box { size = { .5, .1, .4 }, round = .03, color = 0x5a5058, gloss = .5, place = { -.18, .9, 0 } },
  kit.lathe { profile = { { 0, 0 }, { .12, 0 }, { .13, .01 }, { .08, .012 } }, color = 0xf2604c, emit = .6, place = { -.18, .955, 0 } },
  kit.lathe { profile = { { 0, 0 }, { .07, 0 }, { .075, .16 }, { .065, .16 } }, color = "teal", gloss = .6, place = { .3, .85, -.1 } },
  kit.tube { path = { { .29, .95, -.1 }, { .27, 1.08, -.12 } }, radius = .012, color = 0xe9a85c },
  kit.tube { path = { { .32, .95, -.09 }, { .35, 1.1, -.1 } }, radius = .012, color = 0xe9a85c },
}
for _, x in ipairs { -.5, .5 } do
  for _, z in ipairs { -.24, .24 } do
    p[#p + 1] = kit.box { size = { .05, .8, .05 }, round = .015, color = 0xb86f3c, place = { x, .4, z } }
  end
end
for i = 0, 2 do
  p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .12, 0 }, { .14, .02 } }, color = "white", gloss = .5, place = { -.25 + i * .25, .38 + i * .012, 0 } }
end
return kit.model(p)
