-- The challenge stage: a round wooden floor, lighter in its middle, on a golden plinth, a step at the
-- front, standing on the hall's dark floor.
local kit = require "kit"
local L = require "challenge.layout"
local R = L.stageRadius
return kit.model {
  kit.disc { radius = R, height = .1, round = .02, color = 0xe9a85c, gloss = .35, segments = 64 },
  kit.disc { radius = R - .35, height = .104, color = 0xf5b878, gloss = .3, segments = 64 },
  kit.disc { radius = R + .08, height = .06, color = "yellow", gloss = .6, segments = 64 },
  kit.box { size = { 4, .05, .5 }, round = .02, color = 0xb86f3c, place = { 0, .025, R + .2 } },
  kit.box { size = { 40, .02, 40 }, color = 0x4a2c38, gloss = .05, place = { 0, -.01, 0 } },
}
