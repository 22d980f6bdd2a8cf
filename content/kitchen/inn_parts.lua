-- The inn's kitchen furniture and the things along its worktop, in metres, standing on y = 0 and facing
-- +z: a pale hinoki worktop on a dark cedar front, a plastered wall framed in dark wood with a paper
-- window and a shelf of bowls, and the inn's bottles, bowls and baskets.
local kit = require "kit"
local S = kit.shape

local P = {}

P.hinoki, P.cedar, P.beam = 0xf4d9a8, 0x9a5a34, 0x6e3f26
P.plaster, P.paper, P.indigo, P.lacquer = 0xf7ecd6, 0xfffaf0, 0x2f4f86, 0xc8352c

-- One stretch of the inn's worktop in the worktop's frame (top at y = 0.9, front at z = 0.4): a hinoki top
-- with its grain, on a cedar front of two panels; a desk that burns has a `material` of its own.
function P.desk(t)
  local w, x, m = t.width or .8, t.x or 0, t.material or "kitchen/inn/worktop"
  local uv = { u = { 2.4, 0, 0, 0 }, v = { 0, 0, 2.4, .75 } }
  local uvFront = { u = { 0, 0, 0, .01 }, v = { 0, 1.15, 0, .5 } }
  local p = {
    kit.box { size = { w, .06, .8 }, round = .012, color = P.hinoki, place = { x, .87, 0 }, step = .4, material = m, uv = uv },
    kit.box { size = { w - .004, .84, .74 }, round = .02, color = P.cedar, place = { x, .42, .02 }, step = .4,
              material = m, uv = uvFront },
  }
  -- Two sunken panels on the front, each framed a shade lighter.
  for _, dx in ipairs { -w / 4, w / 4 } do
    p[#p + 1] = kit.box { size = { w / 2 - .08, .62, .02 }, round = .01, color = 0xb06c40, place = { x + dx, .44, .395 },
                          material = m, uv = uvFront }
  end
  return p
end

-- The plastered wall behind the worktop, 7.2 wide and 1.8 high, framed by dark posts and a beam, with two
-- paper windows of a wooden lattice and a shelf of bowls between them; a ledge where it meets the worktop.
function P.wall()
  local p = {
    kit.plane { size = { 7.2, 1.8 }, step = .4, color = P.plaster, place = { 0, .9, 0 } },
    kit.box { size = { 7.2, .12, .06 }, round = .01, color = P.beam, place = { 0, 1.74, .03 }, step = .4 },
    kit.box { size = { 7.2, .05, .04 }, round = .012, color = P.beam, place = { 0, .925, .02 }, step = .4 },
  }
  for _, x in ipairs { -3.2, -1.6, 0, 1.6, 3.2 } do
    p[#p + 1] = kit.box { size = { .1, 1.8, .07 }, round = .01, color = P.beam, place = { x, .9, .035 } }
  end
  -- The paper windows: white paper behind a lattice of thin bars.
  for _, wx in ipairs { -2.4, .8 } do
    p[#p + 1] = kit.box { size = { .9, .5, .01 }, color = P.paper, emit = .25, place = { wx, 1.32, .01 } }
    p[#p + 1] = kit.box { size = { .96, .04, .03 }, round = .006, color = P.cedar, place = { wx, 1.06, .02 } }
    p[#p + 1] = kit.box { size = { .96, .04, .03 }, round = .006, color = P.cedar, place = { wx, 1.58, .02 } }
    for i = -3, 3 do
      p[#p + 1] = kit.box { size = { .014, .5, .02 }, color = P.cedar, place = { wx + i * .14, 1.32, .02 } }
    end
    for j = -1, 1 do
      p[#p + 1] = kit.box { size = { .9, .014, .02 }, color = P.cedar, place = { wx, 1.32 + j * .13, .02 } }
    end
  end
  -- A shelf between the posts with a row of blue-rimmed bowls and a small tea tin.
  for _, sx in ipairs { -.8, 2.4 } do
    p[#p + 1] = kit.box { size = { 1.2, .035, .16 }, round = .01, color = P.cedar, place = { sx, 1.36, .08 } }
    for i = -2, 2 do
      p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .03, 0 }, { .06, .045, .01, color = P.indigo }, { .055, .048 }, { 0, .01 } },
                              color = P.paper, segments = 24, gloss = .6, place = { sx + i * .2, 1.378, .08 } }
    end
  end
  return p
end

-- A sake set: two white bottles with blue bands and three cups on a red lacquer tray.
function P.sakeSet()
  local function bottle(x, z)
    return kit.lathe { profile = { { 0, 0 }, { .03, 0, .005 }, { .042, .05, .02 }, { .03, .1, .012 }, { .014, .135, .004 },
                                   { .018, .15, .003 }, { 0, .15 } },
                       color = P.paper, segments = 28, gloss = .65, place = { x, .012, z },
                       }
  end
  local p = {
    kit.box { size = { .3, .012, .18 }, round = .005, color = P.lacquer, gloss = .7, place = { 0, .006, 0 } },
    bottle(-.08, -.02), bottle(-.01, -.04),
    kit.lathe { profile = { { .035, .05 }, { .043, .05 }, { .043, .065 }, { .035, .065 } }, color = P.indigo,
                segments = 28, place = { -.08, .012, -.02 } },
    kit.lathe { profile = { { .035, .05 }, { .043, .05 }, { .043, .065 }, { .035, .065 } }, color = P.indigo,
                segments = 28, place = { -.01, .012, -.04 } },
  }
  for i, q in ipairs { { .06, .03 }, { .1, -.03 }, { .03, .06 } } do
    p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .012, 0 }, { .022, .03, .004 }, { .019, .031 }, { 0, .008 } },
                            color = P.paper, segments = 20, gloss = .6, place = { q[1], .012, q[2] } }
  end
  return p
end

-- A tall brown soy bottle with a red cap, and a small dish for the sauce.
function P.soy()
  return {
    kit.lathe { profile = { { 0, 0 }, { .028, 0, .005 }, { .03, .09, .012 }, { .012, .13, .006 }, { .012, .15 }, { 0, .15 } },
                color = 0x5a2a18, segments = 24, gloss = .8 },
    kit.lathe { profile = { { 0, .145 }, { .015, .145 }, { .015, .17, .004 }, { 0, .172 } }, color = "red", segments = 20, gloss = .6 },
    kit.ball { radii = { .02, .026, .004 }, color = P.paper, place = { 0, .06, .028 } },
    kit.lathe { profile = { { 0, 0 }, { .03, 0 }, { .045, .014, .004 }, { .04, .016 }, { 0, .006 } }, color = P.paper,
                segments = 24, gloss = .6, place = { .07, 0, .03 } },
  }
end

-- A round bamboo basket of a daikon, two leeks and a bunch of shiitake.
function P.vegetableBasket()
  local p = {
    kit.lathe { profile = { { 0, 0 }, { .09, 0, .01 }, { .12, .06, .01 }, { .125, .07, .004 }, { .114, .07 }, { .1, .02 }, { 0, .012 } },
                color = 0xd8b070, segments = 32, gloss = .2 },
    kit.clay { shape = S.capsule({ -.08, .06, 0 }, { .08, .08, .02 }, .03, .022), color = 0xfaf6ea, cells = 40,
               paints = { { S.sphere(.035):at(.09, .08, .02), 0x7ccc4c } } },
    kit.tube { path = { { -.07, .07, -.05 }, { .05, .1, -.06 }, { .12, .16, -.07 } }, radius = .012, color = 0xfaf6ea },
    kit.tube { path = { { .05, .1, -.06 }, { .12, .16, -.07 }, { .15, .22, -.07 } }, radius = .0125, color = 0x5cb040 },
  }
  for i, q in ipairs { { -.03, .08, .05 }, { .02, .085, .06 }, { -.06, .075, .02 } } do
    p[#p + 1] = kit.ball { radii = { .024, .012, .024 }, color = 0x8a5a3a, place = { q[1], q[2] + .012, q[3] } }
    p[#p + 1] = kit.tube { path = { { q[1], q[2] - .01, q[3] }, { q[1], q[2] + .008, q[3] } }, radius = .007, color = 0xf0e0c0 }
  end
  return p
end

-- A stack of three bowls under a folded blue cloth, and a pair of chopsticks on a rest.
function P.bowls()
  local p = {}
  for i = 0, 2 do
    p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .035, 0 }, { .07, .05, .012, color = P.indigo }, { .064, .052 }, { 0, .012 } },
                            color = P.paper, segments = 28, gloss = .6, place = { 0, i * .028, 0 } }
  end
  p[#p + 1] = kit.box { size = { .006, .006, .2 }, round = .003, color = 0x7a3a22, place = { .1, .012, .02, ry = 8 } }
  p[#p + 1] = kit.box { size = { .006, .006, .2 }, round = .003, color = 0x7a3a22, place = { .115, .012, .02, ry = 4 } }
  p[#p + 1] = kit.box { size = { .04, .01, .014 }, round = .005, color = P.lacquer, place = { .107, .005, -.06 } }
  return p
end

-- A round iron teapot with a bamboo handle.
function P.teapot()
  return {
    kit.clay { shape = S.union(.01, S.ellipsoid(.07, .055, .07):at(0, .055, 0), S.capsule({ .06, .06, 0 }, { .1, .09, 0 }, .016, .008)),
               color = 0x3c3a40, gloss = .5, cells = 48 },
    kit.lathe { profile = { { 0, .1 }, { .035, .1 }, { .03, .112, .006 }, { .006, .118 }, { .008, .128, .004 }, { 0, .13 } },
                color = 0x3c3a40, segments = 24, gloss = .5 },
    kit.tube { path = { { -.05, .1, 0 }, { -.03, .16, 0 }, { .03, .16, 0 }, { .05, .1, 0 } }, radius = .007, color = 0xd8b070, smooth = true },
  }
end

-- The inn's charcoal stove under the pot and the iron plate, on the kitchen stove's shape: a block of grey
-- stone with a cast-iron top and trivet, embers glowing in its fire pit, and along its front a cedar rail
-- over the draught hole, where the embers show, with the iron slide that opens it.
P.stone, P.iron, P.brass, P.ember = 0xa8a092, 0x3a3638, 0xd9a441, 0xff8a2a
function P.stove(t)
  local parts = require "kitchen.parts"
  return parts.stove { material = t and t.material, base = P.stone, baseGloss = .15, top = P.iron, topGloss = .45,
                       iron = 0x2c2a2e,
    fire = function(m)
      local p = {}
      -- Lumps of charcoal heaped in the pit, their cracks glowing.
      for i, q in ipairs { { 0, 0 }, { .04, .02 }, { -.035, .03 }, { .02, -.04 }, { -.04, -.025 }, { .05, -.015 } } do
        p[#p + 1] = kit.box { size = { .038, .016, .028 }, round = .007, color = i % 2 == 0 and 0x2a2628 or 0x342e2c, gloss = .1,
                              material = m, place = { q[1], .055, q[2], ry = i * 37 } }
        p[#p + 1] = kit.ball { radii = { .012, .004, .008 }, color = P.ember, emit = .9, material = m,
                               place = { q[1] + .008, .063, q[2] + .004, ry = i * 37 } }
      end
      return p
    end,
    front = function(m)
      return {
        -- The cedar rail along the front edge.
        kit.box { size = { .34, .012, .05 }, round = .005, color = P.beam, gloss = .35, material = m, place = { 0, .046, .15 } },
        -- The draught hole in the stone's face, embers glowing behind it.
        kit.box { size = { .13, .022, .006 }, round = .006, color = 0x221c1e, material = m, place = { -.03, .02, .181 } },
        kit.ball { radii = { .012, .006, .004 }, color = P.ember, emit = 1, material = m, place = { -.06, .017, .183 } },
        kit.ball { radii = { .01, .005, .004 }, color = 0xffb040, emit = 1, material = m, place = { -.03, .015, .183 } },
        kit.ball { radii = { .012, .006, .004 }, color = P.ember, emit = 1, material = m, place = { 0, .018, .183 } },
        -- The iron slide beside it, a brass knob to pull.
        kit.box { size = { .06, .03, .006 }, round = .004, color = P.iron, gloss = .5, material = m, place = { .085, .02, .184 } },
        kit.ball { radius = .008, color = P.brass, gloss = .8, material = m, place = { .085, .02, .19 } },
      }
    end }
end

-- The inn's fryer under the basket: the kitchen fryer's tub in black cast iron on a dark cedar stand, a
-- brass knob, and a stone slab under the stand.
function P.fryer()
  local parts = require "kitchen.parts"
  return parts.fryer { base = P.beam, baseGloss = .3, tub = P.iron, tubGloss = .55, knob = P.brass,
                       extra = kit.box { size = { .38, .012, .36 }, round = .005, color = P.stone, gloss = .15,
                                         place = { 0, .006, 0 } } }
end

-- The inn's cookers take the kitchen's shapes (kitchen/parts.lua) in cast iron and wood: each grade keeps
-- its colour where a child sees it at a glance, on the pot's band, the pan's lacquered handle, the
-- basket's rim and the oven's door, so the drawer's cards read the same: A lacquer red with brass that
-- shines, B indigo with pewter, C a plainer green glaze, D dull grey iron with a dent and a patch. The
-- pot's handles are cedar, the oven a black iron box on a hinoki rim and foot.
-- The oven's top is a charcoal grill: embers glow between its bars; iron studs hold its corners.
local function ovenEmbers(c)
  local p = {}
  for i = 0, 9 do
    p[#p + 1] = kit.ball { radii = { .014, .004, .009 }, color = i % 3 == 0 and 0xffb040 or P.ember, emit = .9,
                           place = { -.15 + (i % 5) * .07 + (i // 5) * .03, .279, (i // 5) * .08 - .045 + (i % 2) * .012 } }
  end
  for _, x in ipairs { -.185, .185 } do
    for _, y in ipairs { .04, .24 } do
      p[#p + 1] = kit.ball { radius = .007, color = c.trim, gloss = .8, place = { x, y, .163 } }
    end
  end
  return p
end
local function ironGrade(accent, trim, gloss)
  return { body = P.iron, trim = trim, dark = 0x2a2628, floor = 0x77737a, gloss = gloss, band = accent, handle = P.beam,
           grip = accent, rim = trim, wire = trim, door = accent, cream = P.hinoki, chamber = 0xf0b878, tray = 0x2a2628,
           ovenExtra = ovenEmbers, pan = "square" }
end
P.cookerGrades = {
  A = ironGrade(P.lacquer, P.brass, .7),
  B = ironGrade(P.indigo, 0xd6d2ca, .55),
  C = ironGrade(0x5f9a4a, 0xd6d2ca, .4),
  D = { body = 0x6e6660, trim = 0x8a8078, dark = 0x4e4844, floor = 0xa09890, gloss = .15, worn = true, band = 0x9c918a,
        handle = 0x8a6a52, grip = 0x9c918a, rim = 0x8a8078, wire = 0x8a8078, door = 0x9c918a, cream = 0xc8b490,
        chamber = 0xe0b080, tray = 0x2a2628, ovenExtra = ovenEmbers, pan = "square" },
}
-- The basket is of dark iron wire whatever its grade, with a bamboo handle; its rim carries the grade's
-- colour.
P.basketGrades = {}
for g, c in pairs(P.cookerGrades) do
  local b = {}
  for k, v in pairs(c) do b[k] = v end
  b.grip, b.rim, b.wire = 0xd8b070, c.door, c.worn and 0x6e6660 or 0x4a4648
  P.basketGrades[g] = b
end

return P
