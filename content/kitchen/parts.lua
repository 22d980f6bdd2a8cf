-- The kitchen's furniture and cookers, in metres, standing on y = 0 and facing +z (the player).
-- Cookers come in four grades that differ at a glance: A is red with gold trim and shines, B is blue
-- with steel trim, C is green and plainer, D is a dull grey with a dent and a patch.
--
-- A cooker's part takes its grade and, for another kitchen's cookers of the same shapes, a palette of
-- its own: a table of the four grades as parts.grades holds them, whose rows may also name what the
-- Western cookers draw in their body's colour or in cream (`band`, `handle`, `grip`, `rim`, `wire`,
-- `door`, `shell`, `cream`, `chamber`, the oven's top `tray`), and add parts to the oven (`ovenExtra`, a
-- function of the row).
local kit = require "kit"
local S = kit.shape

local parts = {}

parts.grades = {
  A = { body = 0xf0483e, trim = 0xffc83a, dark = 0x4c4a5e, floor = 0x8c8aa0, gloss = .7 },
  B = { body = 0x4a9be8, trim = 0xdbe6f0, dark = 0x4c4a5e, floor = 0x8c8aa0, gloss = .55 },
  C = { body = 0x6cc644, trim = 0xdbe6f0, dark = 0x55535f, floor = 0x96949f, gloss = .4 },
  D = { body = 0x9c918a, trim = 0x7c716a, dark = 0x5e5650, floor = 0xa09890, gloss = .15, worn = true },
}

local function grade(g, palette)
  return (palette or parts.grades)[g or "A"] or error("no cooker grade '" .. tostring(g) .. "'", 3)
end

-- A patch of a worn cooker: a darker square with four rivets, at `p` facing +z.
local function patch(p, color)
  return kit.place(p, {
    kit.box { size = { .05, .04, .004 }, round = .002, color = color, gloss = .1 },
    kit.ball { radius = .004, color = 0x5e5650, place = { .019, .014, .003 } },
    kit.ball { radius = .004, color = 0x5e5650, place = { -.019, .014, .003 } },
    kit.ball { radius = .004, color = 0x5e5650, place = { .019, -.014, .003 } },
    kit.ball { radius = .004, color = 0x5e5650, place = { -.019, -.014, .003 } },
  })
end

-- The stove under the pot and the iron plate: a blue base, a white top, a burner and three knobs; with a
-- `material`, every part takes it (the stove blackens when its station burns). Another kitchen's stove
-- keeps the shape where the cookers rest and the flames burn, and changes its looks: `base`, `top` and
-- `iron` (the burner and the pan supports) are colours, `front` what stands along its front edge in place
-- of the knobs (parts made with the material given), and `fire` what glows in the burner.
function parts.stove(t)
  t = t or {}
  local m = t.material
  local p = {
    kit.box { size = { .36, .04, .36 }, round = .016, color = t.base or 0x48b0e8, gloss = t.baseGloss or .6, material = m,
              place = { 0, .02, 0 } },
    kit.box { size = { .32, .006, .26 }, round = .003, color = t.top or 0xf4faff, gloss = t.topGloss or .6, material = m,
              place = { 0, .041, -.03 } },
    kit.lathe { profile = { { 0, .04 }, { .085, .04 }, { .085, .05, .004 }, { .07, .052 }, { 0, .052 } },
                color = t.iron or 0x4a4e66, segments = 32, gloss = .4, material = m },
  }
  -- Four pan supports round the burner; a cooker rests on their tops, 2.6 cm over the burner.
  for i = 0, 3 do
    p[#p + 1] = kit.place({ 0, 0, 0, ry = 45 + i * 90 },
      kit.tube { path = { { .13, .044, 0 }, { .125, .068, 0 }, { .08, .072, 0 } }, radius = .006, color = t.iron or 0x4a4e66, material = m })
  end
  if t.fire then p[#p + 1] = t.fire(m) end
  if t.front then
    p[#p + 1] = t.front(m)
  else
    for i = -1, 1 do
      p[#p + 1] = kit.place({ i * .085, .04, .135 }, {
        kit.lathe { profile = { { 0, 0 }, { .026, 0 }, { .026, .004, .002 }, { 0, .004 } }, color = "white", segments = 20, material = m },
        kit.lathe { profile = { { 0, 0 }, { .019, 0 }, { .019, .014, .005 }, { 0, .014 } },
                    color = i == 0 and "red" or "yellow", segments = 20, gloss = .7, material = m },
        kit.box { size = { .008, .01, .032 }, round = .004, color = "white", place = { 0, .018, 0, ry = i == 0 and -50 or 0 }, material = m },
      })
    end
  end
  if t.place then return kit.place(t.place, p) end
  return p
end

-- The deep fryer under the basket: a steel tub of golden oil on a coral stand with a red knob. Another
-- kitchen's fryer keeps the tub's shape and its oil, and changes `base`, `tub` and `knob` (colours), and
-- adds `extra` parts.
function parts.fryer(t)
  t = t or {}
  local p = {
    kit.box { size = { .36, .05, .34 }, round = .016, color = t.base or "coral", gloss = t.baseGloss or .4, place = { 0, .025, 0 } },
    -- Below the oil's surface the tub is seen through the oil: deep gold, lighter towards its floor.
    kit.clay { shape = S.box(.15, .07, .14, .02):cut(S.box(.13, .08, .12, .012):at(0, .03, 0), .006):at(0, .12, -.01),
               color = t.tub or "steel", gloss = t.tubGloss or .9, cells = 56,
               paints = { { S.box(.136, .021, .126):at(0, .087, -.01), 0xe9a23a }, { S.box(.12, .01, .11):at(0, .07, -.01), 0xf4bf52 } } },
    -- The oil is golden and clearer in its middle, so what fries in it shows through in its own colour.
    kit.box { size = { .26, .004, .24 }, color = 0xffd870, gloss = .95, emit = .1, material = "kitchen/oil",
              uv = { u = { 1 / .26, 0, 0, .5 }, v = { 0, 0, 1 / .24, .5 } }, place = { 0, .108, -.01 } },
    kit.lathe { profile = { { 0, 0 }, { .018, 0 }, { .018, .012, .005 }, { 0, .012 } }, color = t.knob or "red", segments = 20,
                gloss = .7, place = { .13, .05, .16, rx = 90 } },
    t.extra or {},
  }
  if t.place then return kit.place(t.place, p) end
  return p
end

-- The pot of a grade.
function parts.pot(g, palette)
  local c = grade(g, palette)
  local p = { kit.kitchen.pot { width = .27, color = c.body, base = c.dark, band = c.band, handle = c.handle, lid = false } }
  if g == "A" then
    p[#p + 1] = kit.lathe { profile = { { .112, .145 }, { .117, .146, .002 }, { .117, .152, .002 }, { .112, .153 } },
                            color = c.trim, segments = 36, gloss = .9 }
  end
  if c.worn then p[#p + 1] = patch({ 0, .075, .116 }, 0x7c716a) end
  return p
end

-- A square iron plate: a shallow cast-iron pan with rounded corners, its floor as wide as the round
-- pan's and at the same height, so what fries on it lies where it lies on the round one. The floor and
-- its glint are squares whose corners and edges tuck under the walls' rounded inside.
local function squarePan(c)
  local uv = { u = { 5, 0, 0, .5 }, v = { 0, -5, 0, .5 } }
  return {
    kit.clay { shape = S.box(.112, .022, .112, .012):at(0, .022, 0):cut(S.box(.102, .03, .102, .01):at(0, .038, 0), .003),
               color = c.body, gloss = c.gloss, cells = 64,
               paints = { { S.box(.13, .004, .13):at(0, .044, 0), c.rim or c.trim },
                          { S.box(.1035, .016, .1035):at(0, .024, 0), c.dark } } },
    kit.plane { size = { .2, .2 }, step = .05, color = c.floor, gloss = .85, material = "kitchen/pan_floor", uv = uv,
                place = { 0, .0094, 0, rx = -90 } },
    kit.plane { size = { .2, .2 }, step = .05, color = "white", occludes = false, material = "kitchen/pan_glint", uv = uv,
                place = { 0, .0098, 0, rx = -90 } },
    kit.tube { path = { { -.11, .032, 0 }, { -.155, .044, 0 } }, radius = .008, color = c.trim, gloss = .9 },
  }
end

-- The iron plate (a frying pan) of a grade, its handle towards -x (the screen's right); a palette whose
-- row has `pan = "square"` makes it a square pan.
function parts.pan(g, palette)
  local c = grade(g, palette)
  local p = c.pan == "square" and squarePan(c) or {
    kit.lathe { profile = { { 0, 0 }, { .105, 0, .016 }, { .128, .04 }, { .13, .044, .002, color = c.rim or c.trim },
                            { .129, .048, .002 }, { .121, .047, .002, color = c.dark }, { .11, .03 }, { .098, .009, .01 },
                            { 0, .009 } },
                color = c.body, segments = 48, gloss = c.gloss },
    -- The floor inside, drawn over the lathe's: dark metal with a sheen and a glistening film of oil.
    kit.lathe { profile = { { .1, .0094 }, { 0, .0094 } }, color = c.floor, segments = 48, gloss = .85,
                material = "kitchen/pan_floor", uv = { u = { 5, 0, 0, .5 }, v = { 0, 0, 5, .5 } } },
    kit.lathe { profile = { { .1, .0098 }, { 0, .0098 } }, color = "white", segments = 48, occludes = false,
                material = "kitchen/pan_glint", uv = { u = { 5, 0, 0, .5 }, v = { 0, 0, 5, .5 } } },
    kit.tube { path = { { -.122, .036, 0 }, { -.155, .044, 0 } }, radius = .008, color = c.trim, gloss = .9 },
  }
  p[#p + 1] =
    kit.clay { shape = S.capsule({ -.16, .045, 0 }, { -.25, .058, 0 }, .013, .017):cut(S.cylinder(.007, .1, 0):at(-.25, .05, 0), .004),
               color = c.grip or c.body, gloss = c.grip and .35 or c.gloss, cells = 48 }
  if g == "A" then
    p[#p + 1] = kit.ball { radii = { .012, .004, .012 }, color = c.trim, gloss = .9, place = { -.205, .065, 0 } }
  end
  if c.worn then
    p[#p + 1] = kit.ball { radii = { .03, .003, .02 }, color = 0x3e3a44, place = { .03, .011, -.02 } }
  end
  return p
end

-- The deep-fry basket of a grade: wire walls, a rim and a handle that sticks out to the front.
function parts.basket(g, palette)
  local c = grade(g, palette)
  local wire = c.wire or c.trim
  -- Its floor is a grid of wires, so the oil and the tub's bottom show through it round the food.
  local p = {}
  for i = -4, 4 do
    p[#p + 1] = kit.tube { path = { { i * .02, .002, -.09 }, { i * .02, .002, .09 } }, radius = .0016, color = wire, segments = 6 }
  end
  for i = -2, 2 do
    p[#p + 1] = kit.tube { path = { { -.1, .0035, i * .03 }, { .1, .0035, i * .03 } }, radius = .0016, color = wire, segments = 6 }
  end
  -- A shallow basket of few, thin wires, so the food inside shows through and over its sides.
  local h = .06
  for _, y in ipairs { .002, h } do
    p[#p + 1] = kit.tube { path = { { -.1, y, -.09 }, { .1, y, -.09 }, { .1, y, .09 }, { -.1, y, .09 }, { -.1, y, -.09 } },
                           radius = y == h and .005 or .003, color = y == h and (c.rim or c.body) or wire, gloss = .8, smooth = false }
  end
  for i = -2, 2 do
    p[#p + 1] = kit.tube { path = { { i * .05, 0, .09 }, { i * .05, h, .09 } }, radius = .002, color = wire }
    p[#p + 1] = kit.tube { path = { { i * .05, 0, -.09 }, { i * .05, h, -.09 } }, radius = .002, color = wire }
  end
  for i = -1, 1 do
    p[#p + 1] = kit.tube { path = { { .1, 0, i * .05 }, { .1, h, i * .05 } }, radius = .002, color = wire }
    p[#p + 1] = kit.tube { path = { { -.1, 0, i * .05 }, { -.1, h, i * .05 } }, radius = .002, color = wire }
  end
  p[#p + 1] = kit.tube { path = { { 0, h, .09 }, { 0, .11, .15 }, { 0, .14, .2 } }, radius = .008, color = wire }
  p[#p + 1] = kit.clay { shape = S.capsule({ 0, .14, .2 }, { 0, .15, .28 }, .015, .017), color = c.grip or c.body,
                        gloss = c.grip and .35 or c.gloss, cells = 32 }
  if c.worn then p[#p + 1] = patch({ .04, .03, .094 }, 0x7c716a) end
  return p
end

-- A dial of the oven's panel at `at` facing +z: a cream face with five ticks round it, a knob of the
-- grade's trim turned to `turn` degrees, and the ink line that shows where it points.
local function ovenDial(at, c, turn)
  local p = {
    kit.lathe { profile = { { 0, 0 }, { .024, 0 }, { .024, .003, .0015 }, { 0, .003 } }, color = 0xfffaf2, segments = 24,
                place = { 0, 0, 0, rx = 90 } },
    kit.lathe { profile = { { 0, 0 }, { .016, 0 }, { .015, .012, .004 }, { 0, .013 } }, color = c.trim, segments = 20, gloss = .8,
                place = { 0, 0, .003, rx = 90 } },
    kit.box { size = { .003, .012, .004 }, round = .0015, color = "ink", place = { 0, 0, .016, rz = turn, s = 1 } },
  }
  for i = -2, 2 do
    p[#p + 1] = kit.place({ 0, 0, .0035, rz = i * 40 }, { kit.box { size = { .002, .005, .002 }, round = .001, color = "ink",
                                                                   place = { 0, .02, 0 } } })
  end
  return kit.place(at, p)
end

-- The oven body of a grade (the door is a part of its own, see parts.ovenDoor).
function parts.oven(g, palette)
  local c = grade(g, palette)
  local shell, cream = c.shell or c.body, c.cream or 0xfff6e8
  -- The body is hollow: the baking chamber opens at the front, behind the door, its warm enamel lit
  -- from a lamp in its corner, so the food inside shows through the glass in its own colours.
  local chamber = S.box(.15, .09, .15, .012):at(-.025, .13, .02)
  -- The top is a shallow cream tray sunk into the body, with a grill of the grade's trim across it, as
  -- a toy oven's warming top: shaped, yet no higher than the body (the step line stands just above it).
  local tray = S.box(.165, .008, .125, .012):at(-.015, .28, -.005)
  local p = {
    kit.clay { shape = S.box(.2, .14, .16, .03):at(0, .14, 0):cut(chamber, .004):cut(tray, .004), color = shell,
               gloss = c.gloss, paints = { { chamber:grow(.006), c.chamber or 0xf4c690 }, { tray:grow(.004), c.tray or cream } }, emit = 0,
               cells = 112 },
    -- A cream rim round the top's edge, no higher than the body (the step line stands just above it),
    -- and a band round the foot, as the cola machine has.
    kit.clay { shape = S.box(.205, .009, .165, .008):cut(S.box(.188, .02, .148, .02), .004):at(0, .262, 0), color = cream,
               gloss = .5, cells = 72 },
    kit.box { size = { .406, .012, .326 }, round = .006, color = cream, gloss = .5, place = { 0, .014, 0 } },
    -- The control panel beside the door: two dials over the push button, a lamp that says it is on.
    kit.box { size = { .066, .236, .012 }, round = .012, color = cream, place = { .163, .145, .158 } },
    ovenDial({ .163, .205, .164 }, c, -40),
    ovenDial({ .163, .135, .164 }, c, 35),
    kit.ball { radius = .007, color = 0xffa040, emit = .8, gloss = .9, place = { .163, .252, .166 } },
    -- Inside: the lamp in the chamber's top corner and the ledges the tray runs on.
    kit.ball { radius = .012, color = 0xfff2c8, emit = 1, place = { -.16, .205, -.11 } },
  }
  for i = -2, 2 do
    p[#p + 1] = kit.tube { path = { { -.165, .2765, i * .045 - .005 }, { .135, .2765, i * .045 - .005 } }, radius = .0035,
                           color = c.trim, gloss = .8 }
  end
  for _, x in ipairs { -.168, .118 } do
    p[#p + 1] = kit.tube { path = { { x, .09, -.12 }, { x, .09, .15 } }, radius = .004, color = 0xd8dde6, gloss = .8 }
  end
  -- Vents along the side, above the panel.
  for i = 0, 3 do
    p[#p + 1] = kit.box { size = { .004, .01, .05 }, round = .002, color = c.dark, place = { .201, .21 - i * .02, -.05 } }
  end
  for _, x in ipairs { -.16, .16 } do
    p[#p + 1] = kit.box { size = { .04, .018, .04 }, round = .008, color = c.dark, place = { x, .009, .1 } }
  end
  if c.worn then p[#p + 1] = patch({ -.15, .235, .163 }, 0x7c716a) end
  if c.ovenExtra then p[#p + 1] = c.ovenExtra(c) end
  return p
end

-- The oven door: a narrow frame round a wide window (the glass is a part of its own), with a dark seal
-- round the glass and a bar handle standing off the frame's top, above the window, so it hides none of
-- the food on the tray from the camera's height; hinged at its bottom edge (y = 0).
function parts.ovenDoor(g, palette)
  local c = grade(g, palette)
  return {
    kit.clay { shape = S.box(.15, .095, .008, .008):at(0, .095, 0):cut(S.box(.122, .072, .02, .008):at(0, .093, 0), .002),
               color = c.door or c.body, gloss = c.gloss, cells = 72 },
    kit.clay { shape = S.box(.126, .076, .004, .006):at(0, .093, .004):cut(S.box(.118, .068, .02, .006):at(0, .093, 0), .001),
               color = c.dark, gloss = .3, cells = 64 },
    kit.tube { path = { { -.1, .178, .006 }, { -.1, .178, .026 }, { .1, .178, .026 }, { .1, .178, .006 } }, radius = .0065,
               color = c.trim, gloss = .9 },
  }
end

-- The cola machine of the drink station: a red body with a white crown, a lit sign of a fizzing glass of
-- cola above a cream alcove where the cup stands on a slotted steel drip tray under the tap, and the
-- button beside it. It is squat (34 cm), so its view can come as near as the other stations' and still
-- show it whole below the step line.
function parts.colaMachine()
  local body = S.box(.15, .17, .13, .03):at(0, .17, -.02)
  -- The alcove: 3 cm deep into the front, from just over the foot to below the sign.
  local alcove = S.box(.088, .088, .05, .016):at(0, .108, .13)
  local p = {
    kit.clay { shape = body:cut(alcove, .008), color = "red", gloss = .6, cells = 80,
               paints = { { alcove:grow(.004), "cream" } } },
    -- The white crown round the top and a thin white line round the foot.
    kit.box { size = { .304, .03, .264 }, round = .014, color = "white", gloss = .5, place = { 0, .322, -.02 } },
    kit.box { size = { .304, .012, .264 }, round = .006, color = "white", gloss = .5, place = { 0, .012, -.02 } },
    -- The ice hopper's lid on top, with its white grip at the front.
    kit.box { size = { .22, .01, .19 }, round = .005, color = 0xf86a5c, gloss = .7, place = { 0, .339, -.025 } },
    kit.tube { path = { { -.04, .346, .055 }, { .04, .346, .055 } }, radius = .006, color = "white", gloss = .6 },
    -- The sign, lit from behind: a glass of cola with its foam, a striped straw and rising bubbles.
    kit.box { size = { .18, .088, .01 }, round = .02, color = 0xfff6e6, emit = .35, place = { 0, .258, .111 } },
    kit.clay { shape = S.extrude({ { -.022, -.032 }, { .022, -.032 }, { .027, .026 }, { -.027, .026 } }, .003, .004),
               color = 0x6a2c14, gloss = .8, emit = .15, cells = 40, place = { 0, .252, .118 } },
    kit.ball { radii = { .03, .011, .004 }, color = "white", emit = .2, place = { 0, .279, .119 } },
    kit.tube { path = { { .006, .276, .119 }, { .02, .3, .119 } }, radius = .003, color = "coral", emit = .2 },
  }
  for _, b in ipairs { { -.01, .235 }, { .008, .25 }, { -.004, .264 }, { .012, .232 } } do
    p[#p + 1] = kit.ball { radius = .0035, color = 0xffd9a8, emit = .3, place = { b[1], b[2], .1215 } }
  end
  -- Cola-bright flourishes either side of the glass.
  for _, x in ipairs { -.065, .065 } do
    p[#p + 1] = kit.ball { radii = { .018, .018, .003 }, color = "red", emit = .2, place = { x, .258, .117 } }
    p[#p + 1] = kit.ball { radii = { .008, .008, .002 }, color = "white", emit = .3, place = { x, .258, .12 } }
  end
  -- The drip tray in the alcove, its top slotted so spills run through.
  p[#p + 1] = kit.box { size = { .17, .018, .13 }, round = .006, color = "steel", gloss = .85, place = { 0, .018, .135 } }
  for i = -3, 3 do
    p[#p + 1] = kit.box { size = { .006, .002, .1 }, color = 0x8a8c9c, gloss = .3, place = { i * .02, .0275, .138 } }
  end
  return p
end

-- The things the drink station keeps by its machine: a stack of paper cups, a tumbler of striped straws
-- and a poured cola on a teal tray, its ice and straw showing.
function parts.paperCup(color)
  return kit.lathe { profile = { { 0, 0 }, { .028, 0, .002 }, { .031, .03, color = "white" }, { .033, .055, color = color },
                                 { .035, .096, color = "white" }, { .036, .1, .001 }, { .033, .098 }, { .027, .006 }, { 0, .006 } },
                     color = color, segments = 28, gloss = .45 }
end
-- A pail of ice for the drinks: a teal bucket with white bands, heaped with cubes, a steel scoop in it.
function parts.iceBucket()
  local p = {
    kit.lathe { profile = { { 0, 0 }, { .06, 0, .006 }, { .068, .02, color = "white" }, { .069, .03, color = "teal" },
                            { .074, .095, color = "white" }, { .076, .105, .003 }, { .07, .105 }, { .064, .012 }, { 0, .012 } },
                color = "teal", segments = 32, gloss = .6 },
  }
  for i = 1, 11 do
    local a, r = i * 2.4, .012 + .045 * math.sqrt((i % 6 + .5) / 6)
    p[#p + 1] = kit.box { size = { .022, .02, .022 }, round = .006, color = 0xe8f8ff, gloss = .95,
                          place = { r * math.cos(a), .1 + (i % 3) * .006 - r * .15, r * math.sin(a), ry = i * 33, rx = i * 17 } }
  end
  p[#p + 1] = kit.place({ -.02, .1, .01, rz = -35 }, {
    kit.clay { shape = S.ellipsoid(.022, .012, .026):cut(S.ellipsoid(.019, .012, .023):at(0, .005, 0), .002), color = "steel",
               gloss = .9, cells = 32 },
    kit.tube { path = { { .02, .005, 0 }, { .085, .02, 0 } }, radius = .005, color = "steel", gloss = .9 },
  })
  return p
end

function parts.drinkThings()
  local p = {}
  -- Cups stacked upside down, each rim showing under the one above.
  for i = 0, 4 do p[#p + 1] = kit.place({ -.09, .1 + i * .014, -.02, rx = 180 }, parts.paperCup("red")) end
  -- The tumbler of straws.
  p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .03, 0, .004 }, { .032, .09, color = "white" }, { .033, .1, .002 }, { .028, .1 },
                                      { .026, .01 }, { 0, .01 } },
                          color = "teal", segments = 28, gloss = .6, place = { .02, 0, -.07 } }
  -- Each straw leans out from the tumbler's middle towards its own side, inside the rim.
  local straws = { { "red", -.01, -.006 }, { "yellow", .009, -.005 }, { "pink", 0, .01 }, { "white", -.009, .007 },
                   { "blue", .01, .007 }, { "coral", .002, -.011 } }
  for _, s in ipairs(straws) do
    p[#p + 1] = kit.place({ .02 + s[2], .012, -.07 + s[3], rz = -s[2] * 700, rx = s[3] * 700 }, {
      kit.tube { path = { { 0, 0, 0 }, { 0, .15, 0 } }, radius = .0032, color = s[1], gloss = .6 },
    })
  end
  -- The teal tray with a poured cola.
  p[#p + 1] = kit.box { size = { .13, .01, .1 }, round = .005, color = "teal", gloss = .5, place = { .02, .005, .08 } }
  p[#p + 1] = kit.box { size = { .11, .004, .08 }, round = .003, color = 0x8fdfd2, gloss = .5, place = { .02, .011, .08 } }
  p[#p + 1] = kit.place({ .02, .012, .08 }, {
    parts.paperCup("red"),
    kit.lathe { profile = { { 0, .09 }, { .034, .09 }, { .034, .093 }, { 0, .093 } }, color = 0x5a2410, gloss = .9, segments = 24 },
    kit.box { size = { .016, .014, .016 }, round = .004, color = 0xe8f8ff, gloss = .9, place = { -.01, .095, .006, ry = 20 } },
    kit.box { size = { .015, .013, .015 }, round = .004, color = 0xe8f8ff, gloss = .9, place = { .012, .095, -.006, ry = -15 } },
    kit.place({ .008, .09, 0, rz = -14 }, { kit.tube { path = { { 0, 0, 0 }, { 0, .08, 0 } }, radius = .0034, color = "yellow" } }),
  })
  return p
end

-- The cola machine's press button (its own part, so it can move).
function parts.colaButton()
  return {
    kit.lathe { profile = { { 0, 0 }, { .028, 0 }, { .028, .018, .008 }, { 0, .02 } }, color = "yellow", gloss = .8,
                segments = 24, place = { 0, 0, 0, rx = 90 } },
  }
end

-- A jar with a white lid and a white label spot.
function parts.jar(color, height)
  local h = height or .14
  return {
    kit.lathe { profile = { { 0, 0 }, { .05, 0, .012 }, { .055, h * .8, .02 }, { .045, h * .86 }, { 0, h * .86 } },
                color = color, segments = 28, gloss = .6 },
    kit.lathe { profile = { { 0, h * .84 }, { .05, h * .84 }, { .052, h, .012 }, { 0, h + .004 } }, color = "white",
                segments = 28, gloss = .5 },
    kit.ball { radii = { .026, .02, .006 }, color = "white", place = { 0, h * .42, .052 } },
  }
end

-- A squeeze bottle (ketchup red, mustard yellow) with a white cap and a nozzle.
function parts.bottle(color)
  return {
    kit.lathe { profile = { { 0, 0 }, { .03, 0, .008 }, { .03, .03, color = "white" }, { .03, .065, color = color },
                            { .03, .1, .014 }, { .018, .11, color = "white" }, { .02, .112, .001 }, { .02, .126, .003 },
                            { .008, .128, .002 }, { .003, .16, .002 }, { 0, .16 } },
                color = color, segments = 24, gloss = .7 },
    kit.ball { radii = { .011, .011, .003 }, color = color, place = { 0, .05, .029 } },
  }
end

-- The pink crock of spoons: a wooden spoon and a teal spatula.
function parts.crock()
  return {
    kit.lathe { profile = { { .04, 0, .003 }, { .047, .04, color = "white" }, { .048, .055, color = "pink" }, { .048, .095, .003 },
                            { .04, .095, .003 }, { .039, .03 }, { 0, .03 } },
                color = "pink", segments = 28, gloss = .6 },
    kit.place({ .008, .03, 0, rz = 16 }, {
      kit.tube { path = { { 0, 0, 0 }, { 0, .12, 0 } }, radius = .005, color = "wood" },
      kit.clay { shape = S.ellipsoid(.02, .03, .008):cut(S.ellipsoid(.016, .024, .006):at(0, 0, .006), .003):at(0, .14, 0),
                 color = "wood", cells = 32 },
    }),
    kit.place({ -.008, .03, 0, rz = -16 }, {
      kit.tube { path = { { 0, 0, 0 }, { 0, .115, 0 } }, radius = .005, color = "teal" },
      kit.box { size = { .04, .045, .004 }, round = .004, color = "teal", place = { 0, .135, 0 } },
    }),
  }
end

-- A yellow bowl of three tomatoes.
function parts.tomatoBowl()
  local p = {
    kit.lathe { profile = { { .04, 0 }, { .045, .008 }, { .09, .03, .025 }, { .097, .068, color = "white" }, { .098, .078, .003 },
                            { .089, .078, .003 }, { .08, .035, .015 }, { 0, .025 } },
                color = "yellow", segments = 36, gloss = .7 },
  }
  for _, q in ipairs { { -.035, .045, .022, rz = 18 }, { .038, .045, .016, rz = -20 }, { 0, .06, -.035, rx = -8 } } do
    p[#p + 1] = kit.food.tomato { place = q }
  end
  return p
end

-- A blue bowl of three eggs, two brown and one cream: each a rounded cone, broad at its foot and
-- narrower at its crown, so it reads as an egg and not a ball; matt shells, softly shaded where they
-- touch each other and the bowl.
function parts.egg(color)
  local shape = S.union(.012, S.ellipsoid(.021, .019, .021):at(0, -.008, 0), S.ellipsoid(.0165, .02, .0165):at(0, .009, 0))
  return kit.clay { shape = shape, color = color, gloss = .3, cells = 40 }
end
function parts.eggBowl()
  local p = {
    kit.lathe { profile = { { .035, 0 }, { .04, .006 }, { .075, .03, .02 }, { .08, .056, color = "white" }, { .081, .062, .003 },
                            { .073, .062, .003 }, { .066, .03, .012 }, { 0, .02 } },
                color = "blue", segments = 32, gloss = .7 },
  }
  local eggs = { { { -.026, .047, .012, rz = 66 }, 0xeab98a }, { { .027, .047, .01, rz = -60, ry = 180 }, 0xfbe4c6 },
                 { { 0, .053, -.026, rx = 62 }, 0xdca173 } }
  for _, e in ipairs(eggs) do p[#p + 1] = kit.place(e[1], parts.egg(e[2])) end
  return p
end

-- A stack of three small plates with coral bands.
function parts.plates()
  local p = {}
  for i = 0, 2 do p[#p + 1] = kit.food.plate { size = .2, rim = "coral", place = { 0, i * .011, 0 } } end
  return p
end

-- Salt and pepper shakers with steel caps, and a tall wooden pepper mill behind them.
function parts.shakers()
  local function shaker(color, x)
    return kit.place({ x, 0, .02 }, {
      kit.lathe { profile = { { 0, 0 }, { .017, 0, .004 }, { .019, .048, .006 }, { .015, .058 }, { 0, .058 } },
                  color = color, segments = 20, gloss = .55 },
      kit.lathe { profile = { { 0, .056 }, { .016, .056 }, { .016, .068, .006 }, { 0, .073 } }, color = "steel",
                  segments = 20, gloss = .9 },
    })
  end
  return {
    shaker("white", -.028), shaker(0x5e5650, .028),
    kit.lathe { profile = { { 0, 0 }, { .024, 0, .004 }, { .025, .03, .006 }, { .017, .06, .01 }, { .021, .12, .01 },
                            { .016, .142, .004 }, { .006, .158, .004 }, { 0, .162 } },
                color = "wood", segments = 24, gloss = .45, place = { 0, 0, -.045 } },
    kit.ball { radius = .01, color = 0xb86f3c, place = { 0, .164, -.045 } },
  }
end

-- A terracotta pot of basil: a clump of green leaves fanning out of the soil.
function parts.herbs()
  local p = {
    kit.lathe { profile = { { 0, 0 }, { .038, 0, .004 }, { .047, .066 }, { .054, .068, .003 }, { .054, .084, .003 },
                            { .044, .084, color = 0x6a4632 }, { 0, .08 } },
                color = 0xd9774a, segments = 24, gloss = .3 },
  }
  for i = 0, 8 do
    local a, lift = i * 40 + (i % 2) * 14, i % 3
    p[#p + 1] = kit.ball { radii = { .017, .006, .032 }, color = i % 2 == 0 and "green" or 0x4fae3a, gloss = .35,
                           place = { .024 * math.sin(math.rad(a)), .1 + lift * .016, .024 * math.cos(math.rad(a)), ry = a, rx = -32 - lift * 12 } }
  end
  return p
end

-- The floating put-a-cooker button: a white disc with a green plus, facing +z.
function parts.putMark()
  return {
    kit.lathe { profile = { { 0, -.008 }, { .055, -.008, .006 }, { .055, .008, .006 }, { 0, .008 } }, color = "white",
                segments = 32, gloss = .6, place = { 0, 0, 0, rx = 90 } },
    kit.box { size = { .06, .018, .012 }, round = .006, color = "green", gloss = .6, place = { 0, 0, .008 } },
    kit.box { size = { .018, .06, .012 }, round = .006, color = "green", gloss = .6, place = { 0, 0, .008 } },
  }
end

-- The ring of gas flames a working stove shows under its cooker (front towards +z).
function parts.flames(t)
  local p = {}
  -- Round a square cooker (`square` set, turned `turn` degrees about y), each tongue reaches as much
  -- farther out as the square's wall stands from its middle at the tongue's angle, so the flames hug its
  -- sides and round its corners (rounded, so the reach stops short of the sharp corner's).
  local function reach(a)
    if not (t and t.square) then return 1 end
    local b = math.rad(a - (t.turn or 0))
    return math.min(1 / math.max(math.abs(math.cos(b)), math.abs(math.sin(b))), 1.36)
  end
  -- Tongues that lick out from under the cooker and up round its foot, hugging its wall to about its rim,
  -- so they show round it from the close view: a yellow heart low down, orange towards the tip; every
  -- other one a little smaller, so the ring does not read as a row of equal pegs. Those at the front stay
  -- low under the cooker, clear of the stove's knobs.
  for i = 0, 13 do
    local a = i * 360 / 14
    local front = math.min(a, 360 - a) < 40
    local k = (i % 2 == 0 and 1 or .8) * (front and .7 or 1)
    local r = reach(a)
    p[#p + 1] = kit.place({ ry = a, s = k }, kit.clay {
      shape = S.worm { { 0, 0, .085 * r, .01 }, { 0, .02, .112 * r, .014 }, { 0, .042, .13 * r, .012 }, { 0, .062, .142 * r, .007 },
                       { 0, .078, .148 * r, .0012 } },
      color = 0xff7418, emit = 1, cells = 28,
      paints = { { S.ellipsoid(.02, .03, .022):at(0, .024, .116 * r), 0xffe25a, soft = .012 } },
    })
  end
  return p
end

-- The oven's window pane, seen through.
function parts.ovenWindow()
  return { kit.box { size = { .248, .148, .004 }, round = .008, color = 0xfff4e4, gloss = .9 } }
end

-- One stretch of the worktop, in the worktop's frame (top at y = 0.9, front at z = 0.4): a cream top on
-- a coral front, `width` long about `x`, flecked like terrazzo; a desk that burns has a `material` of its
-- own.
function parts.desk(t)
  local w, x, m = t.width or .8, t.x or 0, t.material or "kitchen/worktop"
  -- The top reads the flecks at their size and the soot's thick band; the front stays plain (it reads
  -- the flecks' clear strip) and reads the soot from the edge down (a texture's first row is its
  -- bottom, v = 0).
  local uv = { u = { 2.4, 0, 0, 0 }, v = { 0, 0, 2.4, .75 } }
  local uvFront = { u = { 0, 0, 0, .01 }, v = { 0, 1.15, 0, .5 } }
  return {
    kit.box { size = { w, .06, .8 }, round = .012, color = 0xfff0d2, place = { x, .87, 0 }, step = .4,
              material = m, uv = uv },
    kit.box { size = { w - .004, .84, .74 }, round = .02, color = 0xf2864f, place = { x, .42, .02 }, step = .4,
              material = m, uv = uvFront },
  }
end

-- A folded tea towel lying on the worktop, white with two stripes (red, or t.stripe), in its own frame
-- (on y = 0).
function parts.cloth(t)
  local m = t and t.material
  local stripe = t and t.stripe or "red"
  local uv = m and { u = { 3, 0, 0, 0 }, v = { 0, 0, 1, .8 } } or nil
  local p = {
    kit.box { size = { .15, .014, .1 }, round = .006, color = "white", place = { 0, .007, 0 }, material = m, uv = uv },
    kit.box { size = { .15, .012, .07 }, round = .006, color = "white", place = { 0, .02, -.01, rx = -4 }, material = m, uv = uv },
  }
  for _, dx in ipairs { -.045, .045 } do
    p[#p + 1] = kit.box { size = { .016, .0272, .102 }, round = .003, color = stripe, place = { dx, .0136, 0 }, material = m, uv = uv }
  end
  return p
end


-- A wooden spoon lying on the worktop, its bowl towards +x.
function parts.spoon()
  return {
    kit.tube { path = { { -.13, .007, 0 }, { .02, .008, 0 } }, radius = .006, color = "wood" },
    kit.ball { radii = { .034, .009, .024 }, color = "wood", gloss = .3, place = { .05, .009, 0 } },
  }
end

-- An oven mitt lying flat: a red mitten with its thumb out to the side and a white quilted cuff.
function parts.mitt()
  return kit.clay {
    shape = S.union(.012, S.ellipsoid(.05, .014, .075):at(0, .014, -.01), S.capsule({ .035, .014, .005 }, { .07, .014, -.03 }, .018, .015),
                    S.box(.046, .014, .014, .007):at(0, .014, .07)),
    color = "red", gloss = .35, cells = 48,
    paints = { { S.box(.07, .03, .02):at(0, .014, .076), "white" } },
  }
end

return parts
