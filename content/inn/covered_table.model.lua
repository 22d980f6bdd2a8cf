-- An inn table that is not open yet, as the inn leaves it overnight: an indigo cloth with a white hem laid
-- corner-wise over the dark low table, its corners hanging over the edges, the tray with the teapot and its
-- cups turned down on it, and the two floor chairs at their places behind it, pushed in close.
local kit = require "kit"
local S = kit.shape
local P = require "inn.parts"
local top = .36

-- The cloth: a square a little smaller than the diagonal of the top, turned 45 degrees, so the wood shows
-- along each edge and a corner of cloth falls over the middle of each.
local side, drop = .9, .09
local cloth = {
  kit.place({ 0, 0, 0, ry = 45 }, {
    kit.box { size = { side, .012, side }, round = .004, color = P.indigo, place = { 0, top + .006, 0 } },
    kit.box { size = { side - .06, .004, .02 }, round = .002, color = "white", place = { 0, top + .013, side / 2 - .03 } },
    kit.box { size = { side - .06, .004, .02 }, round = .002, color = "white", place = { 0, top + .013, -side / 2 + .03 } },
    kit.box { size = { .02, .004, side - .06 }, round = .002, color = "white", place = { side / 2 - .03, top + .013, 0 } },
    kit.box { size = { .02, .004, side - .06 }, round = .002, color = "white", place = { -side / 2 + .03, top + .013, 0 } },
  }),
}
-- Where a corner passes the table's edge it falls down the side.
for _, c in ipairs { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } } do
  local edge = 1.05 / 2
  cloth[#cloth + 1] = kit.clay {
    shape = S.extrude({ { -.11, 0 }, { .11, 0 }, { 0, -drop } }, .006, .002)
      :place { c[1] * (edge + .006), top + .006, c[2] * (edge + .006), ry = c[1] ~= 0 and 90 or 0 },
    color = P.indigo, cells = 32 }
end

-- The tray, a little to the front, with the teapot and two cups upside down beside it.
local tray = {
  kit.box { size = { .36, .025, .24 }, round = .008, color = 0xc89a5a, place = { -.02, top + .025, .08, ry = -8 } },
  kit.clay { shape = S.union(.02, S.ellipsoid(.08, .065, .08):at(-.09, top + .1, .08),
                             S.capsule({ -.02, top + .1, .08 }, { .03, .15 + top, .08 }, .02, .01)),
             color = 0x3c3a40, gloss = .5, cells = 40 },
}
for i, x in ipairs { .08, .14 } do
  tray[#tray + 1] = kit.lathe { profile = { { 0, 0 }, { .035, 0 }, { .045, .05, .01 }, { 0, .05 } }, color = i == 1 and P.paper or P.lacquer,
                                segments = 16, gloss = .6, place = { x, top + .038, .04 + i * .03 } }
end

-- The seats behind the table (+z, towards the back wall and away from the room's camera), as the table
-- sets lay out their first two (restaurant/desk.lua), a little further in; each faces the table.
local R, spread = .6, math.rad(52)
local function seat(side)
  local x, z = side * math.sin(spread) * R, math.cos(spread) * R
  return { x, 0, z, ry = math.deg(math.atan(-x, -z)) }
end

return kit.model {
  P.lowTable { runner = false },
  cloth,
  tray,
  kit.place(seat(-1), P.floorChair { color = P.lacquer, tuft = "yellow" }),
  kit.place(seat(1), P.floorChair { color = P.indigo, tuft = "white" }),
  quality = .5,
}
