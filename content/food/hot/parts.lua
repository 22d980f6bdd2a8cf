-- Food that cooks on heat, in metres, standing on y = 0: what simmers in the pots, what bakes on the
-- oven's tray and what fills a cup. Colours are the raw look; the cooked look is the same colouring
-- tinted by the material's second colour, and the burnt look chars it (the food shader).
local kit = require "kit"
local S = kit.shape

local hot = {}

-- A soup's surface: a lumpy disc of radius r, a little domed.
function hot.surface(r, color, lumps)
  return {
    kit.clay { shape = S.cylinder(r, .008, .006):noise(lumps or 40, .0025):at(0, .008, 0), color = color, gloss = .7,
               cells = 72 },
  }
end

-- Minced meat: a crumbly lump.
function hot.mince(color)
  local crumbs = S.union(.003, S.sphere(.007):at(0, .006, 0), S.sphere(.006):at(.007, .005, .003),
    S.sphere(.005):at(-.006, .005, .004), S.sphere(.0055):at(.002, .005, -.007))
  -- Flecks of fat and darker crumbs over the pink.
  local flecks = S.union(0, S.sphere(.0028):at(.004, .011, .002), S.sphere(.0024):at(-.005, .009, .006),
    S.sphere(.0026):at(.009, .008, -.002), S.sphere(.0022):at(-.002, .009, -.008))
  local crumbs2 = S.union(0, S.sphere(.0026):at(-.007, .008, -.002), S.sphere(.0024):at(.002, .011, .006),
    S.sphere(.0022):at(.006, .006, .007))
  return { kit.clay { shape = crumbs:noise(160, .0016), color = color or 0xe8867e, gloss = .3, cells = 40,
                      paints = { { flecks, 0xffd8cc, soft = .001 }, { crumbs2, 0xc85a58, soft = .001 } } } }
end

-- A cube of potato, its edges softened.
function hot.cube(size, color)
  local h = size / 2
  return { kit.clay { shape = S.box(h, h, h, h * .3):noise(60, .0008):at(0, h, 0), color = color, gloss = .3, cells = 28 } }
end

-- A chunk of beef: a rounded, slightly twisted block.
function hot.chunk(color)
  return { kit.clay { shape = S.box(.012, .009, .01, .005):noise(60, .0016):at(0, .009, 0), color = color, gloss = .35,
                      cells = 32 } }
end

-- A coin of carrot with its paler core.
function hot.carrotCoin()
  return {
    kit.lathe { profile = { { 0, 0 }, { .014, 0, .002 }, { .014, .006, .002 }, { 0, .006 } }, color = 0xff8a2a, segments = 20,
                gloss = .4 },
    kit.lathe { profile = { { 0, .0062 }, { .006, .0062 }, { 0, .0064 } }, color = 0xffb060, segments = 16 },
  }
end

-- A ring of onion.
function hot.onionRing()
  return { kit.clay { shape = S.torus(.012, .0025):at(0, .003, 0), color = 0xf6ecd0, gloss = .5, cells = 28 } }
end

-- A chunk of tomato.
function hot.tomatoBit()
  return { kit.clay { shape = S.box(.009, .006, .008, .004):noise(70, .001):at(0, .006, 0), color = "tomato", gloss = .6,
                      cells = 24 } }
end

-- Spaghetti in a pot: a nest of strands that swirl round the middle.
function hot.pastaNest(r, color)
  local parts = {}
  for k = 0, 8 do
    local path, a0, rr = {}, k * 40, r * (.35 + .07 * (k % 5))
    for i = 0, 14 do
      local a = math.rad(a0 + i * 24)
      local q = rr + r * .03 * math.sin(i * 1.3 + k)
      path[#path + 1] = { q * math.cos(a), .006 + .004 * math.sin(i * .9 + k * 2), q * math.sin(a) }
    end
    parts[#parts + 1] = kit.tube { path = path, radius = .0028, color = color, gloss = .5 }
  end
  return parts
end

-- A cream carton with a blue top and a white label.
function hot.creamBox()
  return {
    kit.box { size = { .05, .08, .05 }, round = .004, color = "white", gloss = .4, place = { 0, .04, 0 } },
    kit.box { size = { .051, .012, .051 }, round = .003, color = "blue", place = { 0, .074, 0 } },
    kit.clay { shape = S.extrude({ { -.025, 0 }, { .025, 0 }, { 0, .018 } }, .024, .002):place { 0, .08, 0, ry = 90 },
               color = "blue", gloss = .4, cells = 32 },
    kit.ball { radii = { .014, .014, .002 }, color = "blue", place = { 0, .04, .026 } },
    kit.box { size = { .012, .01, .012 }, round = .003, color = "yellow", place = { .012, .094, 0 } },
  }
end

-- A salt shaker: a white body with a blue band and a steel top pricked with holes.
function hot.saltCan()
  local parts = {
    kit.lathe { profile = { { 0, 0 }, { .022, 0, .004 }, { .022, .06 }, { .02, .07, .004 }, { 0, .07 } }, color = "white",
                segments = 24, gloss = .5 },
    kit.lathe { profile = { { .0222, .022 }, { .0225, .024 }, { .0225, .04 }, { .0222, .042 } }, color = "blue", segments = 24 },
    kit.lathe { profile = { { 0, .068 }, { .021, .068 }, { .021, .082, .004 }, { 0, .084 } }, color = "steel", segments = 24,
                gloss = .9 },
  }
  for i = 0, 5 do
    local a = math.rad(i * 60)
    parts[#parts + 1] = kit.ball { radius = .0022, color = "ink", place = { .01 * math.cos(a), .0835, .01 * math.sin(a) } }
  end
  return parts
end

-- The oven's baking tray: a steel tray with rolled edges, 30 cm by 22 cm.
function hot.tray()
  return {
    kit.box { size = { .3, .006, .22 }, round = .003, color = "steel", gloss = .8, place = { 0, .003, 0 } },
    kit.tube { path = { { -.15, .01, -.11 }, { .15, .01, -.11 }, { .15, .01, .11 }, { -.15, .01, .11 }, { -.15, .01, -.11 } },
               radius = .006, color = "steel", gloss = .9, smooth = false },
  }
end

-- A pizza, 24 cm: a pale crust, tomato sauce, cheese, pepperoni and basil.
function hot.pizza()
  local parts = {
    kit.clay { shape = S.torus(.108, .012):at(0, .012, 0) + S.cylinder(.11, .005, .003):at(0, .006, 0), color = 0xf8e3b0,
               gloss = .2, cells = 80 },
    kit.clay { shape = S.cylinder(.098, .002, .002):noise(30, .0008):at(0, .012, 0), color = 0xe8402a, gloss = .6, cells = 72 },
    -- The cheese is thick enough for its lumps never to open holes down to the sauce.
    kit.clay { shape = S.cylinder(.09, .003, .002):noise(20, .0012):at(0, .0152, 0), color = 0xfff2b8, gloss = .5, cells = 72 },
  }
  for i, q in ipairs { { .04, .03 }, { -.05, .02 }, { .01, -.055 }, { -.02, .06 }, { .06, -.035 }, { -.055, -.04 } } do
    parts[#parts + 1] = kit.lathe { profile = { { 0, 0 }, { .016, 0, .002 }, { .016, .003, .002 }, { 0, .003 } }, color = 0xc8281e,
                                    segments = 18, gloss = .5, place = { q[1], .0165, q[2] } }
    if i % 2 == 0 then
      parts[#parts + 1] = kit.ball { radii = { .009, .002, .005 }, color = "leaf", place = { q[1] * .6 - .02, .018, q[2] * .6 + .015, ry = i * 50 } }
    end
  end
  return parts
end

-- A meat roll in puff pastry, 22 cm, scored across its top.
function hot.meatRoll()
  local body = S.capsule({ -.09, .028, 0 }, { .09, .028, 0 }, .032, .032):clip(S.half({ 0, -1, 0 }, 0), .01)
  local parts = { kit.clay { shape = body:noise(18, .0012), color = 0xf8e0a8, gloss = .35, cells = 80 } }
  for i = -3, 3 do
    parts[#parts + 1] = kit.box { size = { .004, .004, .05 }, round = .002, color = 0xe8c488, place = { i * .024, .058, 0, ry = 20 } }
  end
  return parts
end

-- A whole chicken, breast up, drumsticks to the front: a plump body under a breast of two rounded halves
-- with a cleft between them, a thick thigh on either side running into a drumstick that points forward
-- and up to a white bone end, and the wings tucked in at the back.
function hot.chickenShape()
  local body = S.ellipsoid(.066, .042, .082):at(0, .042, -.004)
  local breast = S.union(.02, S.ellipsoid(.038, .034, .062):at(.023, .064, -.006), S.ellipsoid(.038, .034, .062):at(-.023, .064, -.006))
  local function leg(side)
    local thigh = S.ellipsoid(.03, .03, .046):at(side * .056, .042, .028)
    local shank = S.capsule({ side * .056, .048, .06 }, { side * .044, .072, .108 }, .021, .012)
    return S.union(.012, thigh, shank)
  end
  local wings = S.ellipsoid(.018, .02, .042):at(.066, .042, -.042) + S.ellipsoid(.018, .02, .042):at(-.066, .042, -.042)
  return S.union(.014, body, breast, leg(1), leg(-1), wings):noise(14, .0012)
end
-- The raw chicken's skin colour: a pinkish cream.
hot.CHICKEN_RAW = 0xf6d4c0
function hot.chicken()
  return { kit.clay { shape = hot.chickenShape(), color = hot.CHICKEN_RAW, gloss = .45, cells = 88 } }
end

-- The chicken's two white bone ends, at the tips of its drumsticks (a part of their own, so they stay
-- white while the skin roasts).
function hot.chickenBones()
  return {
    kit.ball { radius = .0105, color = "white", place = { .043, .075, .116 } },
    kit.ball { radius = .0105, color = "white", place = { -.043, .075, .116 } },
  }
end

-- Baked pasta in a dish: the oval dish and the pasta inside it.
function hot.bakingDish()
  return {
    kit.clay { shape = S.box(.12, .022, .085, .02):at(0, .022, 0):cut(S.box(.108, .03, .073, .016):at(0, .05, 0), .004),
               color = "white", gloss = .7, cells = 80 },
    kit.box { size = { .2, .012, .004 }, round = .002, color = 0x4a9be8, place = { 0, .026, .086 } },
  }
end

function hot.pastaBake(color)
  local parts = {}
  for k = 0, 13 do
    local a = k * 1.7
    local x, z = .07 * math.cos(a) * ((k % 3) / 3 + .3), .05 * math.sin(a) * ((k % 4) / 4 + .25)
    parts[#parts + 1] = kit.lathe { profile = { { .005, 0 }, { .006, 0 }, { .006, .022 }, { .005, .022 } }, color = color, segments = 12,
                                    gloss = .4, place = { x, .018, z, rz = 90, ry = k * 37 } }
  end
  return parts
end

-- A layer on top of the pasta (sauce or cheese), as a lumpy cap in the dish.
function hot.bakeCap(color, y, lumps, spots)
  local paints
  if spots then
    -- Browned blisters scattered over the top, where the cheese bubbled and caught.
    paints = {}
    for i = 1, 16 do
      local a, r = i * 2.4, .25 + .7 * math.sqrt((i % 8 + .5) / 8)
      paints[i] = { S.sphere(.008 + (i % 3) * .003):at(.088 * r * math.cos(a), y + .012, .056 * r * math.sin(a)), spots }
    end
  end
  return { kit.clay { shape = S.ellipsoid(.1, .012, .066):noise(lumps, .002):at(0, y, 0), color = color, gloss = .5,
                      cells = spots and 112 or 72, paints = paints } }
end

-- A paper cup for cola, 7 cm across its rim, red and white; and the cola inside it (its full height).
function hot.cup()
  return {
    kit.lathe { profile = { { 0, 0 }, { .028, 0, .002 }, { .035, .1, color = "white" }, { .036, .102, .001 }, { .033, .1 },
                            { .026, .004 }, { 0, .004 } },
                color = "red", segments = 32, gloss = .5 },
  }
end

function hot.cola()
  return {
    kit.lathe { profile = { { 0, 0 }, { .026, 0 }, { .0325, .094 }, { 0, .094 } }, color = 0x5a2410, segments = 28, gloss = .9 },
    kit.lathe { profile = { { 0, .094 }, { .0325, .094 }, { .031, .098, .002 }, { 0, .099 } }, color = 0xe8c8a0, segments = 28, gloss = .3 },
  }
end

function hot.ice()
  return { kit.box { size = { .016, .016, .016 }, round = .004, color = 0xe8f8ff, gloss = .9 } }
end

-- The oven's glow while it bakes: a warm orange pane just behind the window, so the window glows and the
-- food shows through it in its own colours, a little warmer.
function hot.ovenGlow()
  return { kit.box { size = { .246, .146, .002 }, round = .008, color = 0xff9a3c, emit = 1 } }
end

-- The oven's heating rods while it bakes, glowing orange with a yellow core: one along the top of the
-- window and one along its bottom, just inside the door, where the glass shows them from the camera.
function hot.ovenHeaters()
  local p = {}
  for _, y in ipairs { .052, -.064 } do
    p[#p + 1] = kit.tube { path = { { -.118, y, 0 }, { .118, y, 0 } }, radius = .0065, color = 0xff8a2a, emit = 1 }
    p[#p + 1] = kit.tube { path = { { -.11, y, .005 }, { .11, y, .005 } }, radius = .003, color = 0xffe27a, emit = 1 }
  end
  return p
end

-- The oven's push button: a fat yellow cap on a white collar, facing +z.
function hot.ovenButton()
  return {
    kit.lathe { profile = { { 0, 0 }, { .026, 0 }, { .026, .006, .002 }, { 0, .006 } }, color = "white", segments = 24,
                place = { 0, 0, 0, rx = 90 } },
  }
end

function hot.ovenButtonCap()
  return {
    kit.lathe { profile = { { 0, 0 }, { .019, 0 }, { .019, .012, .006 }, { 0, .015 } }, color = "yellow", gloss = .8,
                segments = 24, place = { 0, 0, 0, rx = 90 } },
  }
end

-- A basil leaf.
function hot.basil()
  return { kit.ball { radii = { .012, .003, .007 }, color = "leaf", gloss = .5 } }
end

-- The cola machine's spout: a steel pipe out of the front that bends down over the cup.
function hot.spout()
  return {
    kit.tube { path = { { 0, 0, -.035 }, { 0, 0, .04 }, { 0, -.012, .058 }, { 0, -.04, .062 } }, radius = .011, color = "steel",
               gloss = .9 },
    kit.lathe { profile = { { 0, -.046 }, { .014, -.046 }, { .014, -.036, .003 }, { 0, -.034 } }, color = "steel", gloss = .9,
                segments = 20, place = { 0, 0, .062 } },
  }
end

return hot
