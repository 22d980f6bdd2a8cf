-- The all-purpose assistant's ladle: a deep teal bowl on a long handle.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.capsule({ 0, 0, -.02 }, { 0, 0, .16 }, .011, .013), color = "wood", gloss = .3, cells = 40 },
  kit.clay { shape = S.sphere(.045):at(0, -.01, .2):cut(S.sphere(.038):at(0, .004, .2), .004):cut(S.box(.1, .05, .1):at(0, .05, .2), 0),
             color = "teal", gloss = .6, cells = 48 },
}
