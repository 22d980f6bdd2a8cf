-- A stage spotlight: a dark can on a yoke, its lens lit warm.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { 0, -.22 }, { .16, -.2 }, { .18, .05 }, { .13, .2 }, { 0, .22 } }, color = 0x3a2226, gloss = .5, segments = 20 },
  kit.lathe { profile = { { 0, -.225 }, { .15, -.225 } }, color = 0xfff4b0, emit = 1, segments = 20 },
  kit.box { size = { .46, .05, .06 }, round = .02, color = 0x5a5058, place = { 0, 0, 0 } },
}
