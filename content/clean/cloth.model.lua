-- The wiping cloth: a folded blue cloth with a white stripe.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.box(.06, .012, .045, .01):noise(18, .003):at(0, .012, 0), color = 0x5aa8f0,
             paints = { { S.box(.07, .02, .008, 0):at(0, .012, .02), "white" } } },
  kit.clay { shape = S.box(.06, .01, .02, .01):noise(18, .003):at(0, .03, -.02), color = 0x4a94e0 },
  quality = .6,
}
