-- A fire hose's brass nozzle on a short length of red hose, pointing ahead (+z).
local kit = require "kit"
return kit.model {
  kit.tube { path = { { 0, 0, -.3 }, { 0, -.02, -.15 }, { 0, 0, 0 } }, radius = .025, color = "red", gloss = .3 },
  kit.lathe { profile = { { 0, 0 }, { .03, 0 }, { .02, .14 }, { .012, .16 }, { 0, .16 } }, color = 0xd9a640, segments = 20,
              gloss = .8, place = { 0, 0, 0, rx = 90 } },
  quality = .6,
}
