-- The washing sponge: a soft yellow block with its green scrubbing top, held from above.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.box(.05, .022, .034, .012):noise(30, .0015):at(0, .022, 0), color = 0xffd45a },
  kit.clay { shape = S.box(.05, .007, .034, .006):at(0, .05, 0), color = 0x4fbf72 },
  quality = .6,
}
