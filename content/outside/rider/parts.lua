-- The flyer rider "发单员": a delivery child in a blue jacket and a red cap on a teal bicycle with a
-- basket of flyers, in metres, facing +z (the way it rides). The head is drawn about the origin, as the
-- face kit projects onto it; the rest stands on y = 0.
local kit = require "kit"
local S = kit.shape
local M = {}

M.head = S.union(.08, S.ellipsoid(.35, .33, .32), S.ellipsoid(.375, .23, .30):at(0, -.09, 0))

function M.headModel()
  local onto = M.head
  return {
    kit.clay { shape = M.head, color = "skin", cells = 72, error = .0012 },
    kit.face.eyes { onto = onto, lashes = false },
    kit.face.mouth { onto = onto },
    kit.face.blush { onto = onto },
    -- The cap, its peak forward, and a tuft of hair under it.
    kit.clay { shape = S.sphere(.37):clip(S.half({ 0, -1, 0 }, .0), .02):at(0, .06, -.01), color = "red", cells = 56,
               paints = { { S.box(.5, .05, .5):at(0, .1, 0), "white" } } },
    kit.clay { shape = S.ellipsoid(.22, .03, .17):at(0, .08, .34), color = "red", cells = 40 },
    kit.ball { radius = .045, color = "white", place = { 0, .43, -.01 } },
    kit.clay { shape = S.ellipsoid(.34, .08, .3):at(0, .04, -.08), color = 0x6e3f2c, cells = 40 },
  }
end

function M.body()
  return {
    kit.clay { shape = S.union(.06, S.ellipsoid(.2, .19, .18), S.ellipsoid(.16, .14, .14):at(0, .16, 0)), color = "blue",
               cells = 48, paints = { { S.box(.03, .3, .3):at(0, 0, .16), "yellow" } } },
    -- The satchel of flyers on its strap.
    kit.box { size = { .08, .16, .2 }, round = .03, color = "wood", place = { -.2, -.04, -.02 } },
  }
end

--- A leg bent at the pedal: thigh forward, shin down, a brown shoe.
function M.leg()
  return {
    kit.tube { path = { { 0, 0, 0 }, { 0, -.02, .16 }, { 0, -.2, .2 } }, radius = .055, color = 0x2f4f8a },
    kit.ball { radii = { .06, .045, .09 }, color = "darkWood", place = { 0, -.25, .24 } },
  }
end

--- The throwing arm, from the shoulder down, a mitten at its end.
function M.arm()
  return {
    kit.tube { path = { { 0, 0, 0 }, { .03, -.12, .06 }, { .02, -.22, .14 } }, radius = .045, color = "blue" },
    kit.ball { radius = .055, color = "skin", place = { .02, -.25, .16 } },
  }
end

function M.wheel()
  local spokes = {}
  for i = 0, 3 do
    local a = math.rad(i * 45)
    spokes[#spokes + 1] = kit.tube { path = { { 0, math.sin(a) * .26, math.cos(a) * .26 }, { 0, -math.sin(a) * .26, -math.cos(a) * .26 } },
                                     radius = .008, color = "white" }
  end
  return {
    kit.clay { shape = S.torus(.27, .04):place { 0, 0, 0, rz = 90 }, color = "ink", cells = 48 },
    kit.clay { shape = S.torus(.24, .012):place { 0, 0, 0, rz = 90 }, color = "white", cells = 40 },
    kit.disc { radius = .04, height = .06, color = "yellow", place = { 0, 0, 0, rz = 90 } },
    spokes,
  }
end

function M.frame()
  return {
    kit.tube { path = { { 0, .32, -.45 }, { 0, .6, -.08 }, { 0, .66, .3 } }, radius = .03, color = "teal" },
    kit.tube { path = { { 0, .32, -.45 }, { 0, .34, .05 }, { 0, .32, .45 } }, radius = .028, color = "teal" },
    kit.tube { path = { { 0, .6, -.08 }, { 0, .34, .05 } }, radius = .028, color = "teal" },
    kit.tube { path = { { 0, .66, .3 }, { 0, .32, .45 } }, radius = .028, color = "teal" },
    -- Seat, handlebar with its grips, and the basket of flyers.
    kit.ball { radii = { .08, .035, .12 }, color = "ink", place = { 0, .66, -.1 } },
    kit.tube { path = { { 0, .66, .3 }, { 0, .82, .33 } }, radius = .025, color = "teal" },
    kit.tube { path = { { -.2, .82, .33 }, { .2, .82, .33 } }, radius = .02, color = "white" },
    kit.both(function(s) return kit.ball { radii = { .04, .03, .03 }, color = "red", place = { s * .22, .82, .33 } } end),
    kit.box { size = { .3, .18, .22 }, round = .04, color = "wood", place = { 0, .74, .52 } },
    kit.box { size = { .22, .04, .16 }, round = .01, color = "cream", place = { 0, .84, .52, rx = 10 } },
    kit.box { size = { .2, .03, .15 }, round = .01, color = 0xffd0d4, place = { .02, .87, .5, rx = -8 } },
  }
end

--- A flyer: a folded sheet with a red band and a yellow star, 0.34 by 0.24, lying flat.
function M.flyer()
  local star = {}
  for i = 0, 9 do
    local r, a = i % 2 == 0 and .5 or .22, math.rad(90 + i * 36)
    star[#star + 1] = { math.cos(a) * r, math.sin(a) * r }
  end
  return kit.clay { shape = S.box(.17, .006, .12, .004), color = "cream", cells = 64,
                    paints = { { S.box(.2, .02, .035):at(0, 0, -.07), "red" },
                               { S.extrude(star, 1, 0):place { 0, 0, .02, rx = 90, s = .09 }, "yellow" } } }
end

return M
