-- The little vacuum cleaner: a red body with a handle on top and a wide nozzle at its foot.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.box(.07, .012, .03, .01):at(0, .012, 0), color = 0x3a4a5a },
  kit.clay { shape = S.capsule({ 0, .03, 0 }, { 0, .17, -.05 }, .032, .026), color = 0xf0483e },
  kit.clay { shape = S.torus(.03, .009):place { 0, .2, -.06, rx = 90 }, color = 0x3a4a5a },
  kit.clay { shape = S.sphere(.012):at(0, .12, -.005), color = 0xffd45a },
  quality = .6,
}
