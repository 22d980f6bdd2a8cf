-- A round tree that grows up behind the diner, 3 m high from its foot.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.tube { path = { { 0, 0, 0 }, { .03, 1, 0 }, { 0, 1.7, 0 } }, radius = .11, color = 0x9a6238, smooth = true },
  kit.clay { shape = S.union(.12, S.ellipsoid(.75, .7, .75):at(0, 2.2, 0), S.ellipsoid(.5, .45, .5):at(.45, 1.85, .2),
                             S.ellipsoid(.5, .45, .5):at(-.4, 1.9, -.1)), color = 0x5cb848, gloss = .25, cells = 48 },
  quality = .5,
}
