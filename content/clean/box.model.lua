-- A squashed little juice box.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.box(.03, .018, .045, .006):at(0, .018, 0), color = 0x7fd06a,
             paints = { { S.box(.035, .01, .02, 0):at(0, .03, 0), 0xffd45a } } },
  quality = .5,
}
