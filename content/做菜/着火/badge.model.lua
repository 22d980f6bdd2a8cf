-- A little flame on a yellow disc, at the fire-out bar's end.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.disc { radius = .035, height = .012, round = .005, color = "yellow", place = { 0, 0, 0, rx = 90 } },
  kit.clay { shape = S.ellipsoid(.014, .022, .006):at(0, .002, .01), color = "red", cells = 32 },
  quality = .6,
}
