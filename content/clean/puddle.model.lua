-- A water puddle: a flat, glossy splash of light blue on the floor.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.union(.03, S.ellipsoid(.13, .006, .1), S.ellipsoid(.07, .006, .06):at(.1, 0, .05),
                             S.ellipsoid(.05, .006, .05):at(-.09, 0, -.06)):at(0, .004, 0),
             color = 0x8fd4ff, gloss = .9 },
  quality = .5,
}
