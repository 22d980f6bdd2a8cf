-- The mini-games' airship: a striped balloon with fins, a little wooden gondola with a propeller, and a
-- flag. About 2.4 m long, facing +z along its length.
local kit = require "kit"
local S = kit.shape
local stripes = {}
for i = -3, 3 do stripes[#stripes + 1] = { S.box(2, .09, 2):at(0, 0, i * .34), i % 2 == 0 and "white" or "red" } end
return kit.model {
  kit.clay { shape = S.ellipsoid(.62, .58, 1.2), color = "red", cells = 64, error = .004, gloss = .4,
             paints = { { S.box(.09, 2, 2):at(0, 0, 0), "white" }, { S.box(2, 2, .12):at(0, 0, .6), "white" },
                        { S.box(2, 2, .12):at(0, 0, -.6), "white" } },
             place = { 0, .9, 0 } },
  kit.clay { shape = S.extrude({ { 0, 0 }, { .5, 0 }, { 0, .45 } }, .03, .02):at(0, 0, 0), color = "yellow", cells = 24,
             place = { 0, .95, -1.05, ry = 90 } },
  kit.clay { shape = S.extrude({ { 0, 0 }, { .5, 0 }, { 0, .45 } }, .03, .02):at(0, 0, 0), color = "yellow", cells = 24,
             place = { 0, .95, -1.05, ry = 90, rz = 90 } },
  kit.tube { path = { { -.25, .32, .2 }, { -.2, .55, .2 } }, radius = .02, color = "darkWood" },
  kit.tube { path = { { .25, .32, .2 }, { .2, .55, .2 } }, radius = .02, color = "darkWood" },
  kit.tube { path = { { -.25, .32, -.3 }, { -.2, .55, -.3 } }, radius = .02, color = "darkWood" },
  kit.tube { path = { { .25, .32, -.3 }, { .2, .55, -.3 } }, radius = .02, color = "darkWood" },
  kit.box { size = { .6, .3, .8 }, round = .08, color = "wood", place = { 0, .18, -.05 } },
  kit.box { size = { .64, .06, .84 }, round = .03, color = "darkWood", place = { 0, .34, -.05 } },
  kit.ball { radii = { .1, .1, .1 }, color = 0xa9e8ff, emit = .4, place = { .31, .2, .1 } },
  kit.ball { radii = { .1, .1, .1 }, color = 0xa9e8ff, emit = .4, place = { -.31, .2, .1 } },
  kit.disc { radius = .06, height = .1, color = "darkWood", place = { 0, .18, -.5, rx = 90 } },
  kit.box { size = { .05, .34, .02 }, round = .02, color = "white", place = { 0, .18, -.56 } },
  kit.box { size = { .34, .05, .02 }, round = .02, color = "white", place = { 0, .18, -.56 } },
  kit.tube { path = { { 0, 1.45, .4 }, { 0, 1.8, .4 } }, radius = .015, color = "white" },
  kit.box { size = { .02, .16, .26 }, round = .01, color = "teal", place = { 0, 1.72, .27 } },
  quality = .6,
}
