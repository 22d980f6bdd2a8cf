-- Food and tools of the cutting board steps, in metres, standing on y = 0, facing +z. Pieces that are
-- cut lie along x: the knife works from +x towards -x.
local kit = require "kit"
local S = kit.shape

local board = {}

-- A fixed sequence of numbers in [0, 1) from a seed, so scattered things lie the same at every bake.
local sequence = require "kit.random"

-- carrot: 16 cm, its leafy top at +x.
function board.carrot()
  local body = S.union(.01,
    S.capsule({ -.075, .017, 0 }, { .062, .02, 0 }, .009, .019),
    S.ellipsoid(.012, .019, .019):at(.064, .02, 0))
  local rings = kit.many(0, 6, function(i)
    return S.torus(.02, .0016):place { -.05 + i * .018, .02, 0, rz = 90 }
  end)
  local leaf = function(a)
    return S.worm { { .072, .02, 0, .004 }, { .1, .03 + .01 * math.cos(math.rad(a)), .012 * math.sin(math.rad(a)), .0045 },
                    { .125, .038 + .016 * math.cos(math.rad(a)), .02 * math.sin(math.rad(a)), .003 } }
  end
  return {
    kit.clay { shape = body, color = 0xff8a2a, gloss = .45, cells = 96, paints = { { rings, 0xe8701c, soft = .004 } } },
    kit.clay { shape = S.union(.004, leaf(-40), leaf(10), leaf(60)), color = "green", gloss = .3, cells = 48 },
  }
end

-- potato: a lumpy 9 cm tuber with a few eyes.
function board.potato()
  local body = S.ellipsoid(.048, .032, .036):noise(9, .003):at(0, .031, 0)
  local eyes = S.union(0,
    S.sphere(.004):at(.02, .058, .01), S.sphere(.0035):at(-.022, .05, -.015), S.sphere(.004):at(-.01, .045, .03),
    S.sphere(.003):at(.036, .04, -.02))
  return kit.clay { shape = body, color = 0xd9a25a, gloss = .2, cells = 72, paints = { { eyes, 0x9a6a34 } } }
end

-- onion half: half of an 8 cm onion, its cut face towards +z showing the rings.
function board.onionHalf()
  local whole = S.union(.01, S.ellipsoid(.042, .038, .042):at(0, .038, 0),
    S.capsule({ 0, .06, 0 }, { 0, .085, 0 }, .012, .003))
  local half = whole:clip(S.half({ 0, 0, 1 }, 0), .002)
  local parts = { kit.clay { shape = half, color = 0xc98a4a, gloss = .35, cells = 80 } }
  local rings = { { .040, 0xfff4e8 }, { .034, 0xe9d3f0 }, { .028, 0xfff8f0 }, { .021, 0xeedbf2 }, { .014, 0xfffaf2 }, { .007, 0xf2e8c8 } }
  for i, r in ipairs(rings) do
    parts[#parts + 1] = kit.decal { onto = half, origin = { 0, .038, 0 }, outline = kit.oval(0, 0, r[1], r[1] * .9, 28),
                                    color = r[2], layer = i - 1, gloss = .4 }
  end
  return parts
end

-- strawberry: 5 cm (drawn at STRAWBERRY_SIZE), lying on its side, its tip towards -x and its leafy top at
-- +x. A plump, heart-shaped berry with rows of golden seeds set in little dimples all over its skin, and a
-- star of broad green leaves lying back over its shoulder round a short stalk.
board.STRAWBERRY_SIZE = 1.65
function board.strawberry()
  local body = S.union(.012, S.ellipsoid(.02, .021, .021):at(.007, .022, 0), S.capsule({ .006, .022, 0 }, { -.022, .022, 0 }, .019, .006))
  -- The seeds: a spiral of points over the skin from the tip to the shoulder, each a yellow grain sitting
  -- in a dimple a shade darker than the skin round it.
  local grains, dimples = {}, {}
  for i = 0, 69 do
    local x = -.024 + .042 * (i + .5) / 70
    local a = math.rad(i * 137.5)
    local dir = { 0, math.cos(a), math.sin(a) }
    local at = body:hit({ x, .022 + dir[2] * .05, dir[3] * .05 }, { 0, -dir[2], -dir[3] })
    if at then
      grains[#grains + 1] = S.ellipsoid(.0011, .0016, .0011):place { at[1], at[2], at[3], rx = -math.deg(a) }
      dimples[#dimples + 1] = S.sphere(.0024):at(at[1], at[2], at[3])
    end
  end
  local skin = body:cut(S.union(0, dimples):grow(-.0012), .0008)
  -- Leaves: a star of six broad, pointed blades from the top's middle, a thin layer lying back over the
  -- shoulder (towards -x) and following its curve.
  local blades = {}
  for i = 0, 5 do
    local a = math.rad(i * 60 + 10)
    blades[#blades + 1] = S.ellipsoid(.016, .014, .0026):place { 0, .013, 0, rx = math.deg(a) }
      :at(.026, .022, 0)
  end
  local layer = body:grow(.0018):cut(body:grow(-.0006), .0004)
  local leaves = S.union(.001, layer:clip(S.union(0, table.unpack(blades)), .0004),
    S.ellipsoid(.0035, .0065, .0065):at(.028, .022, 0))
  local stalk = S.capsule({ .03, .022, 0 }, { .034, .024, 0 }, .0026, .002)
  return kit.place({ s = board.STRAWBERRY_SIZE }, {
    kit.clay { shape = skin, color = 0xf0383a, gloss = .8, cells = 112,
               paints = { { S.union(0, dimples), 0xd82a30, soft = .0008 }, { S.union(0, grains):grow(.0004), 0xffd24a },
                          { S.sphere(.013):at(.026, .022, 0), 0xe8343a, soft = .004 } } },
    kit.clay { shape = S.union(.003, leaves, stalk), color = 0x4cb83a, gloss = .35, cells = 72,
               paints = { { S.sphere(.006):at(.03, .022, 0), 0x3e9a30, soft = .003 } } },
  })
end

-- lettuce leaf: a ruffled cup about 11 cm across, open upwards.
function board.lettuceLeaf(color)
  local cup = S.ellipsoid(.056, .03, .05):cut(S.ellipsoid(.054, .03, .048):at(0, .008, 0), .002)
    :ripple(7, .003, .05):at(0, .03, 0)
  -- Pale ribs run from the leaf's foot up towards its rim on every side, broad at the foot and fine above.
  local ribs = kit.many(0, 4, function(i)
    return S.union(.012, S.box(.0012, .05, .07):at(0, .03, 0), S.box(.0026, .006, .07):at(0, .004, 0)):place { ry = i * 45 }
  end)
  return kit.clay { shape = cup, color = color or 0x7cd14a, gloss = .35, cells = 96, paints = { { ribs, 0xc4ec8e } } }
end

function board.lettuceHeart()
  return kit.clay { shape = S.ellipsoid(.034, .032, .032):ripple(5, .003, .05):at(0, .03, 0), color = 0xb9e86a, gloss = .35, cells = 56 }
end

-- banana: a peeled 15 cm banana lying along x.
function board.banana()
  local path = {}
  for i = 0, 8 do
    local t = i / 8
    local x = -.07 + t * .14
    path[#path + 1] = { x, .016 + .03 * (1 - (2 * t - 1) ^ 2) * .6, -.02 * (1 - (2 * t - 1) ^ 2), .01 + .008 * math.sin(t * math.pi) }
  end
  -- Its two ends are a deeper, riper yellow going to a little brown at the very tips, as a peeled banana's are.
  local ends = S.union(0, S.sphere(.016):at(path[1][1] - .004, path[1][2], path[1][3]),
    S.sphere(.016):at(path[#path][1] + .004, path[#path][2], path[#path][3]))
  local tips = S.union(0, S.sphere(.007):at(path[1][1] - .009, path[1][2], path[1][3]),
    S.sphere(.007):at(path[#path][1] + .009, path[#path][2], path[#path][3]))
  return kit.clay { shape = S.worm(path):noise(20, .0007), color = 0xfff0a8, gloss = .35, cells = 96,
                    paints = { { ends, 0xf6d878, soft = .008 }, { tips, 0xc89a58, soft = .003 } } }
end

-- fish fillet: a rounded slab, 13 cm long.
function board.fish()
  -- A plump fillet, rosy beige with pale lines of its flakes, so it shows on the white flour.
  local body = S.union(.01, S.ellipsoid(.05, .014, .026):at(-.005, .014, 0), S.ellipsoid(.025, .011, .016):at(.045, .012, 0))
  local lines = kit.many(0, 5, function(i) return S.box(.0018, .03, .04):place { -.04 + i * .018, .014, 0, ry = 20 } end)
  return kit.clay { shape = body, color = 0xffbfa6, gloss = .45, cells = 80, paints = { { lines, 0xffe2d6, soft = .003 } } }
end

-- flour tray: a white enamel dish 22 by 15 cm with a blue rim and a lug at each end, holding a bed of
-- seasoned flour drifted into soft heaps round its sides and corners (clear of the middle, where the food
-- rolls along x).
function board.flourTray()
  local w, d, h = .11, .075, .022
  local dish = S.box(w, h / 2, d, .014):at(0, h / 2, 0):cut(S.box(w - .008, h / 2, d - .008, .01):at(0, h / 2 + .004, 0), .003)
  local lugs = S.union(0, S.box(.012, .003, .028, .003):at(w + .006, h - .004, 0), S.box(.012, .003, .028, .003):at(-w - .006, h - .004, 0))
  local next = sequence(77)
  local heaps = {}
  for i = 1, 9 do
    local a = next() * 2 * math.pi
    local x, z = math.cos(a) * (w - .03), math.sin(a) * (d - .022)
    if math.abs(z) < .03 then z = z < 0 and -.03 or .03 end
    local r = .016 + .014 * next()
    heaps[i] = S.ellipsoid(r * 1.3, .008 + .006 * next(), r):at(x, .011, z)
  end
  local bed = S.union(.012, S.box(w - .01, .004, d - .01, .006):at(0, .01, 0), table.unpack(heaps))
    :noise(14, .0018):noise(45, .0006):clip(S.box(w - .0085, .02, d - .0085, .009):at(0, .02, 0), .002)
  -- The flour is seasoned: golden crumbs and a few flecks of pepper lie over it.
  local function over(n, seed0, size)
    local r = sequence(seed0)
    local out = {}
    for _ = 1, n do
      local at = bed:hit({ (r() * 2 - 1) * (w - .012), .05, (r() * 2 - 1) * (d - .012) }, { 0, -1, 0 })
      if at then out[#out + 1] = S.sphere(size * (.6 + .8 * r())):at(at[1], at[2], at[3]) end
    end
    return S.union(0, table.unpack(out))
  end
  local crumbs, pepper = over(120, 5, .0017), over(50, 6, .0009)
  return {
    kit.clay { shape = S.union(.003, dish, lugs), color = 0xfbf7ef, gloss = .6, cells = 112,
               paints = { { S.half({ 0, -1, 0 }, -(h - .0035)), 0x3a8fd8 }, { lugs, 0x3a8fd8 } } },
    kit.clay { shape = bed, color = 0xfffcf6, gloss = .02, cells = 112, paints = { { crumbs, 0xf2c878 }, { pepper, 0x9a8066 } },
               material = "food/flour", uv = { u = { 4.6, 0, 0, .5 }, v = { 0, 0, 4.6, .5 } } },
  }
end

-- mortar: a heavy stone bowl 14 cm across on a low foot, its floor high so what it holds shows, its thick
-- lip rounded, the stone a warm grey flecked darker and lighter; pestle: a wooden club with a broad
-- rounded head and a darker band.
-- Flecks over a shape's surface: rays in from all round at random heights for its outside, and down
-- from above its middle for its inside, each leaving a little sphere where it meets the surface.
local function speckles(shape, n, seed, top, size)
  local next = sequence(seed)
  local out = {}
  for i = 1, n do
    local a = next() * 2 * math.pi
    local c, s = math.cos(a), math.sin(a)
    local at
    if i % 3 == 0 then
      local k = .2 + .7 * next()
      at = shape:hit({ 0, top + .05, 0 }, { c * k, -1, s * k })
    else
      at = shape:hit({ c * .2, next() * top, s * .2 }, { -c, 0, -s })
    end
    if at then out[#out + 1] = S.sphere(size * (.6 + .8 * next())):at(at[1], at[2], at[3]) end
  end
  return S.union(0, table.unpack(out))
end
function board.mortar()
  local wall = S.lathe({ { 0, 0 }, { .05, 0 }, { .054, .008 }, { .062, .014 }, { .07, .04 }, { .071, .058 }, { .066, .066 },
                         { .058, .064 }, { .055, .05 }, { .046, .036 }, { 0, .032 } }, .004)
  return kit.clay { shape = wall, color = 0xc4bdb2, gloss = .25, cells = 112,
                    paints = { { speckles(wall, 150, 11, .066, .0014), 0x8a8379 },
                               { speckles(wall, 110, 23, .066, .0012), 0xeae5dc },
                               { S.half({ 0, 1, 0 }, .009), 0xa9a297, soft = .003 } } }
end

function board.pestle()
  local club = S.union(.02, S.ellipsoid(.021, .019, .021):at(0, .019, 0), S.capsule({ 0, .035, 0 }, { 0, .108, 0 }, .0125, .0105),
    S.sphere(.0118):at(0, .11, 0))
  return kit.clay { shape = club, color = 0xe0a868, gloss = .35, cells = 72,
                    paints = { { S.box(.03, .004, .03):at(0, .083, 0), 0xa8643a }, { S.box(.03, .0015, .03):at(0, .092, 0), 0xa8643a } } }
end

-- almond: a 2.4 cm almond in its brown skin, a flattened teardrop pointed towards +z, with fine grooves
-- along it; crushed almond: three broken pieces, their pale cream insides showing, the skin left on
-- their tops.
function board.almond()
  local nut = S.union(.008, S.ellipsoid(.0085, .0048, .0085):at(0, .0048, -.003), S.ellipsoid(.0035, .0032, .006):at(0, .0046, .0075))
  local grooves = kit.many(0, 5, function(i) return S.box(.0005, .01, .02):place { (i - 2) * .0032, .005, 0, ry = (i - 2) * 6 } end)
  return kit.clay { shape = nut:noise(50, .0003), color = 0xb8743e, gloss = .35, cells = 40, paints = { { grooves, 0x94562a, soft = .0006 } } }
end

function board.crushedAlmond()
  -- An almond broken across into two halves, and a shard split off along its length, lying with their
  -- broken faces up.
  local nut = S.union(.008, S.ellipsoid(.0085, .0048, .0085):at(0, 0, -.003), S.ellipsoid(.0035, .0032, .006):at(0, 0, .0075))
  local function broken(n, d, place)
    local piece = nut:clip(S.half(n, d), .0006)
    local face = S.half({ -n[1], -n[2], -n[3] }, -d + .0009)
    return piece:place(place), face:place(place)
  end
  local a, fa = broken({ 0, 0, 1 }, .001, { 0, .0062, 0, rx = 70 })
  local b, fb = broken({ 0, 0, -1 }, -.001, { .011, .0062, .004, rx = -70, ry = 40 })
  local c, fc = broken({ 1, 0, 0 }, -.004, { -.005, .0045, .011, rz = -80, ry = 10 })
  return kit.clay { shape = S.union(0, a, b, c):noise(80, .0003), color = 0xb8743e, gloss = .35, cells = 40,
                    paints = { { S.union(0, fa, fb, fc), 0xf4e2bc } } }
end

-- cheese: a 4.2 cm block, as wide and 4.4 cm deep, standing on a face, a few holes opening on its sides,
-- small enough that the grater's teeth show above and below it while it is held to them; shred: a
-- little tuft of grated cheese.
function board.cheese()
  local block = S.box(.021, .021, .022, .004):at(0, .021, 0)
  local holes = S.union(0, S.sphere(.005):at(.01, .03, .022), S.sphere(.0035):at(-.009, .013, .022), S.sphere(.0042):at(-.011, .033, -.022),
    S.sphere(.0042):at(.021, .016, 0), S.sphere(.003):at(-.021, .028, .005), S.sphere(.0035):at(.004, .042, .008))
  return kit.clay { shape = block:cut(holes, .002), color = 0xffd24a, gloss = .35, cells = 72 }
end

function board.shred()
  -- A low fluffy mound of fine shreds with many short, thin curls strewn over and round it, each its own
  -- length, bend, lean and shade of yellow, so a few strokes heap up grated cheese rather than strands.
  local curls = { kit.clay { shape = S.ellipsoid(.009, .0028, .0075):noise(180, .0008):at(0, .001, 0), color = 0xffd65a, gloss = .3, cells = 32,
                             paints = { { kit.many(0, 18, function(i)
                               local a = math.rad(i * 67)
                               return S.box(.0028, .01, .0004):place { .0055 * math.cos(a), 0, .0045 * math.sin(a), ry = i * 53 }
                             end), 0xf0b436 } } } }
  local next = sequence(5)
  local shades = { 0xffd24a, 0xffe27a, 0xf5bf3c, 0xffdc64 }
  for i = 0, 15 do
    local a = next() * 2 * math.pi
    local q = .0105 * math.sqrt(next())
    local cx, cz = q * math.cos(a), q * math.sin(a) * .85
    local dir = next() * 2 * math.pi
    local c, s = math.cos(dir), math.sin(dir)
    local len = .0025 + .0035 * next()
    local bend = (next() - .5) * .004
    local h = .0012 + .0028 * (1 - q / .0105) + .001 * next()
    local lean = (next() - .5) * .003
    local path = {}
    for k = 0, 3 do
      local t = k / 3 * 2 - 1
      local side = bend * (1 - t * t)
      path[#path + 1] = { cx + len * t * c - side * s, h + lean * t + .0008 * (1 - t * t), cz - len * t * s - side * c }
    end
    curls[#curls + 1] = kit.tube { path = path, radius = .00055 + .0003 * next(), smooth = true, color = shades[i % 4 + 1], gloss = .3 }
  end
  return curls
end

-- grater: a four-sided box grater 12.5 cm tall, a little narrower at its top, standing open-topped on a red
-- rubber foot with a red handle over its mouth. Its front face (+z, flat and upright at z = GRATER_FACE) is
-- punched with rows of teeth: each a dark hole with a bright raised lip over it, where the shreds come off.
board.GRATER_FACE = .019
function board.grater()
  local h, face = .125, board.GRATER_FACE
  local outline = { { -.042, 0 }, { .042, 0 }, { .033, h }, { -.033, h } }
  local body = S.extrude(outline, face, .006)
  local hollow = body:cut(S.extrude(outline, face - .0025, .004):at(0, .006, 0), .001)
    :cut(S.box(.05, .02, .03):at(0, h + .016, 0), .002)
  local holes, lips = {}, {}
  for r = 0, 5 do
    local y = .02 + r * .0178
    local half = .042 - .009 * y / h - .009
    local n = 5 - r % 2
    for c = 0, n - 1 do
      local x = -half + (c + (5 - n) * .5) * (2 * half / 4)
      holes[#holes + 1] = S.ellipsoid(.0056, .0031, .004):at(x, y, face)
      lips[#lips + 1] = S.ellipsoid(.0058, .0026, .0024):place { x, y + .0036, face, rx = -20 }
    end
  end
  local steel = S.union(.0012, hollow, S.union(0, table.unpack(lips)))
  -- The sides' slicing slots and the finer rasp on the back read as a shade darker.
  local slots = S.union(0, S.box(.05, .004, .012):at(0, .04, 0), S.box(.05, .004, .012):at(0, .08, 0))
  return {
    kit.clay { shape = steel, color = 0xdfe7ee, gloss = .85, cells = 128,
               paints = { { S.union(0, table.unpack(holes)), 0x3a444e }, { slots:clip(S.box(.06, .2, .012), 0), 0x9aa6b0 } } },
    -- The foot, a soft red rim round the box's base.
    kit.clay { shape = S.extrude({ { -.045, -.004 }, { .045, -.004 }, { .044, .012 }, { -.044, .012 } }, face + .003, .004)
                 :cut(S.extrude(outline, face - .001, .003):at(0, .003, 0), .001), color = "red", gloss = .5, cells = 64 },
    -- The handle: a red arch from side to side over the open top.
    kit.tube { path = { { -.031, h - .006, 0 }, { -.027, h + .013, 0 }, { 0, h + .02, 0 }, { .027, h + .013, 0 }, { .031, h - .006, 0 } },
               radius = .0065, color = "red", gloss = .5, smooth = true },
  }
end

-- bowl: a mixing bowl 16 cm across, open, in a colour.
function board.bowl(color)
  return kit.lathe { profile = { { 0, 0 }, { .05, 0, .006 }, { .08, .05, .01 }, { .085, .062, .003 }, { .079, .062 },
                                 { .074, .052, .008 }, { .045, .008, .006 }, { 0, .008 } },
                     color = color or "white", segments = 48, gloss = .6 }
end

-- A spiral of little drops across a disc of radius r at height y: the streak a spoon leaves, which shows
-- the contents turning.
local function swirl(r, y)
  return kit.many(.002, 40, function(i)
    local a, q = math.rad(i * 22), r * (.1 + .8 * i / 40)
    return S.ellipsoid(r * .1, .03, r * .045):place { q * math.cos(a), y, q * math.sin(a), ry = -i * 22 + 90 }
  end)
end

-- bowl contents: a flat disc of something filling the bowl's bottom, `r` across at height `h`; with
-- `streak`, a spiral of that colour runs through it.
-- The inside of the mixing bowl (board.bowl) in the frame of something lying `lift` above its floor, a
-- little in from its walls: what fills the bowl is kept within it, so no rim of it shows through the
-- bowl's foot, where the wall draws in.
local function bowlInside(lift)
  local function wall(y) return .0435 + .659 * (y + lift) end
  return S.lathe { { 0, -.05 }, { wall(-.05), -.05 }, { wall(.08), .08 }, { 0, .08 } }
end

function board.fill(color, r, h, t)
  t = t or {}
  local shape = S.cylinder(r, h, h * .8):noise(t.noise or 30, t.bumps or .0015):at(0, h, 0)
  if t.inBowl then shape = shape:clip(bowlInside(t.inBowl)) end
  return kit.clay { shape = shape, color = color,
                    gloss = t.gloss or .5, cells = t.cells or 64,
                    paints = t.streak and { { swirl(r, 2 * h), t.streak } } or nil }
end

-- batter: a smooth cream disc; flour heap: a soft white mound; milk: a pale pool.
function board.batter()
  return board.fill(0xffe2a0, .066, .008, { gloss = .7, bumps = .0006, streak = 0xfff6e2, inBowl = .011 })
end
function board.flourHeap()
  return kit.clay { shape = S.ellipsoid(.04, .028, .04):noise(18, .002):at(0, .004, 0), color = "white", gloss = .05, cells = 48 }
end
function board.milk() return board.fill(0xfffaf2, .06, .004, { gloss = .9, bumps = .0003 }) end

-- minced meat: a pink heap; and the separate ingredients on top of it: onion bits, an egg yolk, crumbs.
-- mince: a low heap of crumbly minced meat that sits in the bowl's well, clear of its walls, flecked with
-- paler fat.
function board.mince()
  local lumps = kit.many(.0015, 34, function(i)
    local a, q = math.rad(i * 137.5), .037 * math.sqrt((i + .5) / 34)
    local r = .0085 + .002 * math.sin(i * 2.3)
    return S.ellipsoid(r, r * .8, r):at(q * math.cos(a), .013 + .007 * (1 - q / .037), q * math.sin(a))
  end)
  local flecks = kit.many(0, 90, function(i)
    local a, q = math.rad(i * 97.3), .042 * math.sqrt((i + .5) / 90)
    return S.ellipsoid(.0019 + .0008 * math.sin(i * 1.7), .02, .0014):place { q * math.cos(a), .015, q * math.sin(a), ry = i * 53 }
  end)
  local heap = S.union(.002, S.ellipsoid(.046, .009, .046):at(0, .01, 0), lumps):noise(90, .0009)
  return kit.clay { shape = heap, color = 0xd9685e, gloss = .3, cells = 96, paints = { { flecks, 0xf3b8aa } } }
end

function board.mixIns()
  local bits = {}
  for i = 0, 7 do
    local a, r = math.rad(i * 137.5), .015 + .028 * math.sqrt(i / 8)
    bits[#bits + 1] = kit.box { size = { .01, .007, .01 }, round = .002, color = i % 2 == 0 and 0xfffaf2 or 0x6cc644,
                                place = { r * math.cos(a), .019, r * math.sin(a), ry = i * 40 } }
  end
  bits[#bits + 1] = kit.ball { radii = { .012, .007, .012 }, color = 0xffc83a, gloss = .8, place = { -.01, .02, .006 } }
  for i = 0, 9 do
    local a = math.rad(i * 97)
    bits[#bits + 1] = kit.ball { radius = .004, color = 0xe9b86c, place = { .03 * math.cos(a), .02, .03 * math.sin(a) } }
  end
  return bits
end

-- potato chunks (cooked, soft yellow) and the smooth mash.
function board.potatoChunk()
  return kit.clay { shape = S.box(.011, .009, .01, .004):noise(30, .001):at(0, .009, 0), color = 0xffe08a, gloss = .3, cells = 32 }
end
-- mashed potato: a soft mound with swirled peaks, a paler swirl where the spoon or the blade went round.
function board.mash()
  return kit.clay { shape = S.ellipsoid(.064, .026, .064):ripple(7, .006, .08):noise(24, .0012):at(0, .006, 0), color = 0xffe6a0,
                    gloss = .4, cells = 80, paints = { { swirl(.064, .032), 0xfff4d2 } } }
end

-- egg: a whole egg made of two shell halves (top and bottom), and what is inside.
-- A large brown egg 6.8 cm tall standing on y = 0, broad at its foot and narrower at its crown, its
-- shell glossy and speckled darker and lighter, white on the inside where it breaks.
function board.eggShape()
  return S.union(.014, S.ellipsoid(.025, .023, .025):at(0, .024, 0), S.ellipsoid(.02, .024, .02):at(0, .044, 0))
end
board.EGG_SPLIT = .036
function board.shellHalf(top)
  local egg, split = board.eggShape(), board.EGG_SPLIT
  local half = top and egg:clip(S.half({ 0, -1, 0 }, -split), .001) or egg:clip(S.half({ 0, 1, 0 }, split), .001)
  local hollow = half:cut(egg:grow(-.0018), .0008)
  return kit.clay { shape = hollow, color = 0xcf915a, gloss = .6, cells = 72,
                    paints = { { speckles(egg, 90, top and 31 or 37, .068, .0009), 0x8e5530 },
                               { speckles(egg, 50, top and 41 or 43, .068, .0011), 0xe6bb8a },
                               { egg:grow(-.0009), 0xfbf5ea } } }
end
function board.yolk()
  return kit.ball { radii = { .014, .009, .014 }, color = 0xffb02a, gloss = .9, segments = 20 }
end
function board.rawEgg()
  return {
    kit.clay { shape = S.ellipsoid(.05, .004, .045):noise(12, .002):at(0, .004, 0), color = 0xfffaf2, gloss = .9, cells = 48 },
    kit.ball { radii = { .016, .009, .016 }, color = 0xffb02a, gloss = .9, segments = 20, place = { 0, .008, 0 } },
  }
end
function board.beatenEgg()
  -- Half beaten: deep yolk yellow streaked through with the paler white.
  return board.fill(0xffc234, .066, .007, { gloss = .75, bumps = .001, streak = 0xfff0b8, inBowl = .008 })
end

-- egg bowl: the mixing bowl's shape in coral glaze with white spots round its outside, its inside and
-- its rim a warm white, so the bowl reads as a bowl and the egg shows in it.
function board.eggBowl()
  local outline = { { 0, 0 }, { .05, 0 }, { .08, .05 }, { .085, .062 }, { .079, .062 }, { .074, .052 }, { .045, .008 }, { 0, .008 } }
  local bowl = S.lathe(outline, .003)
  local dots = {}
  for row = 0, 1 do
    local y = .02 + row * .017
    for i = 0, 11 do
      local a = math.rad(i * 30 + row * 15)
      local at = bowl:hit({ .3 * math.cos(a), y, .3 * math.sin(a) }, { -math.cos(a), 0, -math.sin(a) })
      if at then dots[#dots + 1] = S.sphere(.0062 - row * .0008):at(at[1], at[2], at[3]) end
    end
  end
  local inside = S.lathe({ { 0, .004 }, { .048, .004 }, { .0775, .053 }, { .0815, .07 }, { 0, .07 } }, 0)
  return kit.clay { shape = bowl, color = 0xf27b70, gloss = .7, cells = 128,
                    paints = { { S.union(0, table.unpack(dots)), 0xfff6ea },
                               { S.half({ 0, 1, 0 }, .004), 0xd65f58 },
                               { inside, 0xfff8ee } } }
end

-- whisk: wire loops on a handle, head down.
function board.whisk()
  local loops = {}
  for i = 0, 3 do
    local a = i * 45
    local pts = {}
    for k = 0, 10 do
      local u = math.rad(k * 18)
      pts[#pts + 1] = { .022 * math.cos(u), .012 + .05 * (1 - math.sin(u)) * 0 + .05 - .05 * math.sin(u) * .0 + .045 * (1 - math.sin(u)), 0 }
    end
    loops[#loops + 1] = kit.place({ ry = a }, kit.tube { path = pts, radius = .0013, color = 0xc8d2da, gloss = .8 })
  end
  loops[#loops + 1] = kit.tube { path = { { 0, .06, 0 }, { 0, .15, 0 } }, radius = .007, color = "red", gloss = .5 }
  return loops
end

-- blender: a jug of clear glass on a motor base, with a lid and its blade. The base is a rounded block
-- with a dark collar the jug sits in and a white dial at its front; the jug widens from its foot to its
-- rim and has a handle at -x; the lid is the base's colour, with a knob.
function board.blenderBase()
  return {
    kit.box { size = { .12, .06, .12 }, round = .012, color = "teal", gloss = .5, place = { 0, .03, 0 } },
    kit.lathe { profile = { { 0, .058 }, { .05, .058, .003 }, { .05, .068, .002 }, { 0, .068 } }, color = 0x3a4650, segments = 36,
                gloss = .6 },
    kit.disc { radius = .012, height = .008, color = "white", place = { 0, .035, .062, rx = 90 } },
    kit.box { size = { .003, .009, .002 }, round = .001, color = 0x3a4650, place = { 0, .04, .066 } },
  }
end
function board.blenderJar()
  return {
    kit.lathe { profile = { { 0, .06 }, { .045, .06, .004 }, { .055, .18, .004 }, { .058, .185 }, { .053, .185 }, { .05, .18 },
                            { .041, .065 }, { 0, .065 } }, color = 0xd8f2f0, segments = 36, gloss = .9 },
    kit.tube { path = { { -.05, .165, 0 }, { -.076, .16, 0 }, { -.08, .125, 0 }, { -.072, .09, 0 }, { -.046, .085, 0 } },
               radius = .007, color = 0xd8f2f0, gloss = .9, smooth = true },
  }
end
function board.blenderLid()
  return {
    kit.lathe { profile = { { 0, .192 }, { .058, .192, .003 }, { .06, .184, .002 }, { .052, .18 }, { .052, .186 }, { 0, .186 } },
                color = "teal", segments = 36, gloss = .5 },
    kit.lathe { profile = { { 0, .191 }, { .01, .191, .002 }, { .009, .199, .003 }, { 0, .2 } }, color = 0x3a4650, segments = 20,
                gloss = .6 },
  }
end
function board.blade()
  local parts = { kit.lathe { profile = { { 0, -.008 }, { .008, -.008, .002 }, { .006, .006, .002 }, { 0, .008 } }, color = 0x9aa6b0,
                              segments = 16, gloss = .8 } }
  for i = 0, 3 do
    parts[#parts + 1] = kit.box { size = { .026, .0015, .006 }, round = .0008, color = 0xd8e0e6, gloss = .9,
                                  place = { .02 * math.cos(math.rad(i * 90)), .003 + (i % 2) * .003, -.02 * math.sin(math.rad(i * 90)),
                                            ry = i * 90, rx = (i % 2 == 0) and 18 or -18, rz = (i % 2 == 0) and 12 or -12 } }
  end
  return parts
end
-- The purée as the blender has it: filling the jug's foot, its top drawn down into a whirl round the
-- blade with paler streaks spiralling in, in the jug's own units, its foot at the blade.
function board.blenderMash()
  local top = S.lathe({ { 0, -.008 }, { .041, -.008 }, { .042, .036 }, { .03, .033 }, { .012, .02 }, { 0, .015 } }, .004)
  local streaks = kit.many(.002, 36, function(i)
    local a, q = math.rad(i * 24), .006 + .034 * i / 36
    return S.ellipsoid(.0036, .05, .0018):place { q * math.cos(a), .02, q * math.sin(a), ry = -i * 24 + 70 }
  end)
  return kit.clay { shape = top:ripple(6, .0025, .02):noise(40, .0008), color = 0xffd97a, gloss = .4, cells = 72,
                    paints = { { streaks, 0xfff8e4 } } }
end
-- A boiled potato chunk: soft-edged and floury, a paler crumb at its corners.
function board.boiledChunk()
  local chunk = S.box(.012, .01, .011, .004):noise(26, .0014)
  return kit.clay { shape = chunk:at(0, .01, 0), color = 0xf6d77e, gloss = .3, cells = 36,
                    paints = { { S.union(.004, S.sphere(.006):at(.012, .02, .011), S.sphere(.006):at(-.012, .0, -.011)), 0xfff0bc, soft = .006 } } }
end

-- chicken: the roasting chicken as it comes raw to the board, breast up, turned so its drumsticks and the
-- opening between them point along +x, towards the bowl; its flap is the skin over the opening. Its skin
-- is a pinkish cream, finely pimpled, pinker on the legs and down the breast's cleft; inside, the opening
-- is a deeper pink; its bone ends are white.
local CHICKEN_SIZE = .8
function board.chicken()
  local hot = require "food.hot.parts"
  local hole = S.ellipsoid(.022, .024, .02):at(0, .052, .08)
  local bones = S.union(0, S.sphere(.0105):at(.043, .075, .116), S.sphere(.0105):at(-.043, .075, .116))
  local pink = S.union(.01, S.ellipsoid(.03, .034, .05):at(.058, .048, .05), S.ellipsoid(.03, .034, .05):at(-.058, .048, .05),
                       S.ellipsoid(.012, .02, .06):at(0, .09, -.006))
  local skin = hot.chickenShape():cut(hole, .006) + bones
  -- The pimples: little dots found on the skin straight below a jittered grid over it.
  local rand, dots = sequence(5), {}
  for gx = -6, 6 do
    for gz = -8, 8 do
      local at = skin:hit({ gx * .011 + .004 * rand(), 1, gz * .011 + .004 * rand() }, { 0, -1, 0 })
      if at then dots[#dots + 1] = S.sphere(.0017 + .0006 * rand()):at(at[1], at[2], at[3]) end
    end
  end
  return kit.place({ s = CHICKEN_SIZE, ry = 90 }, {
    kit.clay { shape = skin, color = hot.CHICKEN_RAW, gloss = .45, cells = 112,
               paints = { { pink, 0xf2c2ae, soft = .02 }, { S.union(0, table.unpack(dots)), 0xf0c2ae },
                          { S.sphere(.027):at(0, .052, .082), 0xe58a78, soft = .008 }, { bones, "white" } } },
  })
end

function board.chickenFlap()
  -- A round fold of the same skin that stands over the opening, its face across the step's z.
  return kit.clay { shape = S.ellipsoid(.02, .019, .005):noise(150, .00035):at(0, .018, 0), color = 0xf2c2ae, gloss = .4, cells = 40 }
end
-- Stuffing: toasted bread cubes, pale where they were cut, with diced carrot and chopped herbs through
-- them. A scoop is a loose clump of cubes; the bed is the stuffing left lying in the bowl's well.
local function breadCubes(rand, n, spread, y, size)
  return kit.many(.0018, n, function(i)
    local a, q = math.rad(i * 137.5 + 40 * rand()), spread * math.sqrt((i - .5) / n)
    local h = size * (.8 + .4 * rand())
    return S.box(h, h * (.8 + .3 * rand()), h, h * .3):place { q * math.cos(a), y(q) + .004 * rand(), q * math.sin(a),
                                                            rx = 90 * rand(), ry = 90 * rand(), rz = 90 * rand() }
  end)
end
local function stuffingPaints(rand, n, spread, y)
  local function dice(count, size, lift)
    return kit.many(0, count, function(i)
      local a, q = math.rad(i * 97.3 + 30 * rand()), spread * math.sqrt((i - .5) / count)
      return S.box(size, size, size, size * .2):place { q * math.cos(a), y(q) + lift, q * math.sin(a), ry = 90 * rand(), rx = 45 * rand() }
    end)
  end
  return { { dice(n, .0042, 0), 0xf2d08e }, { dice(n // 2, .0028, .003), 0xff7a1e },
           { dice(n, .0016, .004), 0x4e9e2e } }
end
function board.filling(color)
  local rand = sequence(7)
  -- Cubes and dice over a ball 2.4 cm across: the cubes make its shape, the dice show on its face.
  local function around(n, r, turn)
    return function(i)
      local a, b = math.rad(i * 137.5 + turn), math.acos(1 - 2 * (i - .5) / n)
      return r * math.sin(b) * math.cos(a), .011 + r * math.cos(b) * .85, r * math.sin(b) * math.sin(a)
    end
  end
  local function cubes(n, r, size, turn)
    local at = around(n, r, turn)
    return kit.many(.001, n, function(i)
      local x, y, z = at(i)
      local h = size * (.85 + .3 * rand())
      return S.box(h, h, h, h * .3):place { x, y, z, rx = 90 * rand(), ry = 90 * rand(), rz = 90 * rand() }
    end)
  end
  local clump = S.union(.0015, S.sphere(.0075):at(0, .011, 0), cubes(10, .0068, .0046, 0)):noise(70, .0004)
  return kit.clay { shape = clump, color = color or 0xe3a553, gloss = .2, cells = 64,
                    paints = { { cubes(6, .0105, .0026, 50), 0xf2d08e }, { cubes(5, .011, .0021, 110), 0xff7a1e },
                               { cubes(8, .0112, .0013, 200), 0x4e9e2e } } }
end
function board.stuffingBed()
  local rand = sequence(11)
  local function y(q) return .016 + .012 * (1 - q / .06) end
  local bed = S.union(.002, S.ellipsoid(.058, .014, .058):at(0, .01, 0), breadCubes(rand, 26, .055, y, .0075))
  return kit.clay { shape = bed:noise(50, .0005):clip(bowlInside(0), .002), color = 0xe3a553, gloss = .2, cells = 96,
                    paints = stuffingPaints(rand, 40, .058, y) }
end
-- The stuffing's bowl: the mixing bowl (board.bowl) glazed a colour outside and cream within.
function board.glazedBowl(outside, inside)
  local function at(r, y, f, c) return { r, y, f, color = c } end
  return kit.lathe { profile = { at(0, 0, nil, outside), at(.05, 0, .006, outside), at(.08, .05, .01, outside),
                                 at(.085, .062, .003, outside), at(.079, .062, nil, inside), at(.074, .052, .008, inside),
                                 at(.045, .008, .006, inside), at(0, .008, nil, inside) },
                     segments = 48, gloss = .6 }
end

-- pastry: a square of puff dough with a golden rim and a few fork pricks, and its flaps, each hinged on
-- its inner edge; a flap's top is a shade paler, so a folded flap shows against the middle.
local function prick(w, d)
  return kit.many(0, 6, function(i)
    return S.sphere(.0016):at((i % 3 - 1) * w * .5, .0055, (i // 3 - .5) * d * .6)
  end)
end
-- The pastry's scoring: fine crossed lines pressed into its top, crisp-edged, one lattice for the whole
-- sheet (so a folded flap's lines match the middle's), kept within `w` by `d` half-sizes about (cx, cz).
local function scoring(w, d, cx, cz)
  local lines = {}
  for i = -6, 6 do
    lines[#lines + 1] = S.box(.0006, .01, .12):place { i * .0165, .006, 0, ry = 45 }
    lines[#lines + 1] = S.box(.0006, .01, .12):place { i * .0165, .006, 0, ry = -45 }
  end
  return S.union(0, table.unpack(lines)):clip(S.box(w - .004, .02, d - .004):at(cx, 0, cz), 0)
end
function board.pastry()
  return kit.clay { shape = S.box(.055, .003, .055, .0025):at(0, .003, 0), color = 0xffdc98, gloss = .3, cells = 96,
                    paints = { { S.box(.06, .01, .06):cut(S.box(.049, .02, .049), 0), 0xf4bc64 },
                               { scoring(.055, .055, 0, 0), 0xf4c47c }, { prick(.06, .06), 0xe0a050 } } }
end

-- The mince filling spooned onto the pastry's middle, where the flaps fold over it: a low, crumbly heap of
-- minced meat 5.5 by 7 cm standing on y = 0, no higher than PASTRY_FILLING (0.45 cm, so a folded flap
-- covers it), its lumps flecked with darker crumbs, bits of onion and a few green herbs.
local PASTRY_FILLING = .0045
function board.pastryFilling()
  local next = sequence(41)
  local lumps = {}
  for i = 1, 72 do
    local a, q = next() * 2 * math.pi, math.sqrt(next())
    local x, z = q * .022 * math.cos(a), q * .029 * math.sin(a)
    local r = .0026 + .0018 * next()
    lumps[i] = S.ellipsoid(r, r * .6, r):at(x, .0014 + .0012 * (1 - q) + .0005 * next(), z)
  end
  local heap = S.union(.0012, S.ellipsoid(.024, .0012, .031):at(0, .0006, 0), table.unpack(lumps)):noise(160, .0003)
    :clip(S.box(.029, PASTRY_FILLING / 2, .036, .001):at(0, PASTRY_FILLING / 2, 0), .0006)
  local function bits(n, size, seed)
    local r = sequence(seed)
    return kit.many(0, n, function()
      local a, q = r() * 2 * math.pi, math.sqrt(r())
      return S.box(size, .006, size * .8, size * .3):place { q * .024 * math.cos(a), .003, q * .031 * math.sin(a), ry = r() * 90 }
    end)
  end
  return kit.clay { shape = heap, color = 0xc45e4e, gloss = .4, cells = 128,
                    paints = { { bits(70, .0011, 5), 0x8a3228 }, { bits(16, .0016, 9), 0xf6ead4 }, { bits(9, .0013, 13), 0x4caa3a } } }
end

function board.pastryFlap()
  return kit.clay { shape = S.box(.026, .0026, .055, .0022):at(.026, .0026, 0), color = 0xffe8b4, gloss = .3, cells = 80,
                    paints = { { S.box(.006, .01, .06):at(.05, 0, 0), 0xf4bc64 }, { scoring(.026, .055, .026, 0), 0xf6cc88 } } }
end
function board.pastryFlapSide()
  return kit.clay { shape = S.box(.055, .0026, .026, .0022):at(0, .0026, .026), color = 0xffe8b4, gloss = .3, cells = 80,
                    paints = { { S.box(.06, .01, .006):at(0, 0, .05), 0xf4bc64 }, { scoring(.055, .026, 0, .026), 0xf6cc88 } } }
end

-- chocolate: a steel bowl over a pan of water, pieces of chocolate and the melted chocolate.
function board.waterPan()
  return {
    kit.lathe { profile = { { 0, 0 }, { .08, 0, .006 }, { .085, .05, .004 }, { .08, .052 }, { .076, .006 }, { 0, .006 } },
                color = "red", segments = 40, gloss = .5 },
    kit.disc { radius = .075, height = .004, color = 0x9fdcff, gloss = .9, place = { 0, .036, 0 } },
  }
end
function board.steelBowl()
  return kit.lathe { profile = { { 0, 0 }, { .04, 0, .006 }, { .07, .045, .008 }, { .075, .055, .003 }, { .07, .055 },
                                 { .064, .045, .008 }, { .036, .006 }, { 0, .006 } }, color = 0xd8e2ea, segments = 40, gloss = .85 }
end
function board.chocolatePiece()
  return kit.box { size = { .018, .007, .014 }, round = .0015, color = 0x7a4526, gloss = .45, place = { 0, .0035, 0 } }
end
function board.meltedChocolate() return board.fill(0x7a4526, .06, .004, { gloss = .9, bumps = .0004, streak = 0x9a5e38 }) end

return board
