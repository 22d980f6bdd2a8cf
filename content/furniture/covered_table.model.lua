-- A table that is not open yet, under a white dust sheet falling to the floor in soft folds.
local kit = require "kit"
return kit.model {
  kit.lathe {
    profile = {
      { .6, 0, color = "white" }, { .62, .05 }, { .58, .3, .05 }, { .55, .46, .04 }, { .4, .52, .05 }, { 0, .53 },
    },
    color = "white", segments = 36, gloss = 0,
  },
  kit.disc { radius = .12, height = .03, round = .012, color = "pink", place = { .1, .53, -.05 } },
  quality = .5,
}
