-- The inn's town, on the same plan as the diner's (outside/street.lua): the houses stand where the
-- diner's neighbours stand, but as timber town houses with plaster walls, lattice fronts, paper windows
-- and curved tiled roofs, their doors hung with curtains; cherry trees and pines instead of round trees,
-- paper lanterns on wooden posts, stone lanterns by the path, a tea bench under a red parasol, a bamboo
-- fence, sake barrels, a red post box and a shrine gate, and a snow-capped mountain over the hills.
local kit = require "kit"
local street = require "outside.street"
local building = require "map.building"
local S = kit.shape
local B = building.parts
local box, fine = street.box, street.fine

local town = {}

town.meshes = { house = "outside/japanese/house", ground = "outside/japanese/ground", street = "outside/japanese/street",
                nightGlow = "outside/japanese/night_glow" }

local darkTimber, paper = 0x5a3a26, 0xfff4dc

-- The houses, in scene metres where the diner's neighbours stand: size in building units (width,
-- storey height, depth, storeys), plaster, tiles, the door curtain's colour, a lantern by the door, and
-- which windows glow at night, floor by floor, left to right.
town.houses = {
  { at = { -15.5, 0, -4 }, ry = 12, w = 2.4, storey = 1.05, d = 1.8, floors = 2, wall = 0xfff6e6, roof = 0x4e5d72,
    noren = 0x2e4a8a, lantern = true, lit = { { true, false }, { true, true } } },
  { at = { 15.5, 0, -4 }, ry = -12, w = 2.2, storey = 1.1, d = 1.8, floors = 2, wall = 0xf4e4c8, roof = 0x2f8f9a,
    noren = 0xd8403a, sign = true, lit = { { false, true }, { true, false } } },
  { at = { -25.5, 0, -8 }, ry = 20, w = 2.6, storey = 1.05, d = 1.8, floors = 2, wall = 0xfff6e6, roof = 0x8a4a3a,
    noren = 0x3f8a4c, lit = { { true, true }, { false, true } } },
  { at = { 26, 0, -8 }, ry = -20, w = 2.4, storey = 1.05, d = 1.8, floors = 2, wall = 0xf4e4c8, roof = 0x4e5d72,
    noren = 0x6a3a8a, lantern = true, lit = { { true, false }, { true, true } } },
  { at = { -8.5, 0, -20 }, ry = 4, w = 2.4, storey = 1.05, d = 1.8, floors = 2, wall = 0xfff6e6, roof = 0x2f8f9a,
    noren = 0xd8403a, sign = true, lit = { { false, true }, { true, true } } },
  { at = { 9, 0, -21 }, ry = -4, w = 2.6, storey = 1.05, d = 1.8, floors = 2, wall = 0xf8ead2, roof = 0x8a4a3a,
    noren = 0x2e4a8a, lantern = true, lit = { { true, false }, { true, true } } },
  { at = { -21, 0, -25 }, ry = 10, w = 2.8, storey = 1.05, d = 1.8, floors = 3, wall = 0xfff6e6, roof = 0x4e5d72,
    noren = 0x3f8a4c, lit = { { true, true }, { false, true }, { true, true } } },
  { at = { 22, 0, -26 }, ry = -10, w = 2.4, storey = 1.05, d = 1.8, floors = 3, wall = 0xf4e4c8, roof = 0x2f8f9a,
    noren = 0xd8403a, sign = true, lit = { { false, true }, { true, false }, { true, true } } },
}

-- The paper windows of a house, in its building units: floor by floor, left to right, with their size.
function town.windows(h)
  local rows = {}
  for f = 1, h.floors do
    local y = .12 + (f - 1) * h.storey + h.storey * .55
    local xs = f == 1 and { -h.w * .32, h.w * .32 } or { -h.w * .25, h.w * .25 }
    rows[f] = { y = y, xs = xs, w = f == 1 and .5 or .44, h = f == 1 and .44 or .36, z = h.d / 2 + .01 }
  end
  return rows
end

-- A paper window with a lattice of dark slats before it and a timber frame round it.
local function paperWindow(x, y, z, w, h, upper)
  local parts = {
    box({ x, y, z }, { w + .08, h + .08, .05 }, .015, darkTimber),
    box({ x, y, z + .02 }, { w, h, .03 }, .01, paper, { emit = .2 }),
  }
  local n = upper and 3 or 5
  for k = 1, n do
    parts[#parts + 1] = box({ x - w / 2 + k * w / (n + 1), y, z + .045 }, { .025, h, .02 }, .008, darkTimber)
  end
  if upper then parts[#parts + 1] = box({ x, y, z + .045 }, { w, .025, .02 }, .008, darkTimber) end
  return parts
end

-- A tiled eave along the front between two storeys, `w` wide at height y.
local function eave(y, w, front, colour)
  return {
    kit.place({ 0, y, front + .14, rx = 22 }, { box({ 0, 0, 0 }, { w + .2, .05, .36 }, .02, colour) }),
    box({ 0, y - .07, front + .3 }, { w + .22, .04, .04 }, .015, darkTimber),
  }
end

-- A door curtain in three panels of `colour`, each with a white round crest, over a sliding door.
local function doorway(front, colour)
  local parts = {
    box({ 0, .12 + .45, front + .01 }, { .7, .9, .04 }, .015, darkTimber),
    box({ 0, .12 + .42, front + .03 }, { .6, .8, .02 }, .01, 0xc9a06a),
    box({ 0, .12 + .42, front + .045 }, { .02, .8, .02 }, .005, darkTimber),
    box({ 0, .12 + .92, front + .09 }, { .76, .03, .03 }, .01, darkTimber),
  }
  for i = -1, 1 do
    parts[#parts + 1] = box({ i * .24, .12 + .74, front + .08 }, { .22, .34, .015 }, .008, colour)
  end
  parts[#parts + 1] = kit.ball { radii = { .06, .06, .01 }, color = "white", segments = 10, place = { 0, .12 + .72, front + .09 } }
  return parts
end

-- A town house in building units, standing on y = 0 facing +z: a stone plinth, plaster storeys framed in
-- dark timber, paper windows behind lattices, a tiled eave between the storeys, the curtained door and a
-- curved tiled roof; a shop has a lantern by its door or a sign board over it.
function town.house(h)
  local height = h.floors * h.storey
  local front = h.d / 2
  local parts = {
    box({ 0, .06, 0 }, { h.w + .16, .12, h.d + .16 }, .04, 0xb9b2a4),
    box({ 0, .12 + height / 2, 0 }, { h.w, height, h.d }, .05, h.wall),
  }
  -- The timber frame: corner posts, a beam at each floor.
  for _, x in ipairs { -h.w / 2, h.w / 2 } do
    parts[#parts + 1] = box({ x, .12 + height / 2, front }, { .1, height, .1 }, .02, darkTimber)
  end
  for f = 0, h.floors do
    parts[#parts + 1] = box({ 0, .12 + f * h.storey - (f == h.floors and .04 or 0), front + .01 }, { h.w + .04, .08, .08 }, .02, darkTimber)
  end
  for f, row in ipairs(town.windows(h)) do
    for _, x in ipairs(row.xs) do parts[#parts + 1] = paperWindow(x, row.y, front, row.w, row.h, f > 1) end
    if f < h.floors then parts[#parts + 1] = eave(.12 + f * h.storey - .02, h.w, front, h.roof) end
  end
  parts[#parts + 1] = doorway(front, h.noren)
  if h.lantern then parts[#parts + 1] = B.lantern({ .52, .12 + .82, front + .16 }, .85) end
  if h.sign then
    parts[#parts + 1] = box({ 0, .12 + h.storey - .16, front + .12 }, { .8, .22, .05 }, .02, darkTimber)
    parts[#parts + 1] = box({ 0, .12 + h.storey - .16, front + .15 }, { .66, .14, .02 }, .01, paper)
  end
  parts[#parts + 1] = B.pagodaRoof(.12 + height - .02, h.w + .1, h.d + .1, .55, h.roof, darkTimber)
  return parts
end

-- The trees: where the diner's town has its trees, cherries in blossom for its round ones, pines for its
-- cones.
local function cherry(x, z, s)
  local trunk = kit.tube { path = { { x, 0, z }, { x + .15 * s, 1.1 * s, z }, { x - .05 * s, 2 * s, z + .05 } }, radius = .18 * s,
                           color = 0x6a4434, smooth = true }
  local branch = kit.tube { path = { { x + .1 * s, 1.5 * s, z }, { x + .9 * s, 2.3 * s, z + .2 } }, radius = .08 * s, color = 0x6a4434 }
  return { trunk, branch,
    kit.clay { shape = S.union(.4, S.ellipsoid(1.7, .95, 1.5):at(x, 2.8 * s, z), S.sphere(1.05):at(x + .9 * s, 2.9 * s, z + .3),
                               S.sphere(.95):at(x - .85 * s, 3.05 * s, z - .2)):noise(2.4, .07), color = 0xf7b2c6, gloss = .2,
               cells = 40, error = fine },
    kit.clay { shape = S.union(.3, S.ellipsoid(1.1, .8, 1.05):at(x + .1, 3.8 * s, z), S.sphere(.62):at(x - .45, 4.2 * s, z + .2)):noise(2.8, .05),
               color = 0xfbd2de, gloss = .2, cells = 36, error = fine },
  }
end

local function pineTree(x, z, s)
  local parts = { kit.tube { path = { { x, 0, z }, { x + .25 * s, 1.4 * s, z }, { x - .1 * s, 2.8 * s, z }, { x + .1 * s, 4 * s, z } },
                             radius = .2 * s, color = 0x6a4434, smooth = true } }
  for i, t in ipairs { { .3, 2.2, 1.6 }, { -.4, 3, 1.3 }, { .2, 3.8, 1.05 }, { 0, 4.5, .7 } } do
    parts[#parts + 1] = kit.clay { shape = S.ellipsoid(t[3] * s, .38 * s, t[3] * .8 * s):noise(2.6, .06):at(x + t[1] * s, t[2] * s, z),
                                   color = i % 2 == 0 and 0x3f8a4c or 0x2f7440, gloss = .2, cells = 32, error = fine }
  end
  return parts
end

-- A wooden lamp post with a paper lantern hung from its arm.
town.lamps = street.lamps
function town.lantern(x) return { x + .42, 2.95, street.pavement.front + 1.9 } end
town.lanternGlow, town.lanternColour = { .2, .27, .2 }, 0xffe0a0
local function lampPost(x)
  local z = street.pavement.front + 1.9
  local l = town.lantern(x)
  return {
    box({ x, .15, z }, { .3, .3, .3 }, .05, 0x9a948a),
    box({ x, 1.75, z }, { .14, 3.3, .14 }, .03, darkTimber),
    box({ x + .22, 3.35, z }, { .6, .1, .1 }, .03, darkTimber),
    kit.tube { path = { { l[1], 3.3, l[3] }, { l[1], 3.2, l[3] } }, radius = .015, color = "ink" },
    box({ l[1], l[2] + .27, l[3] }, { .2, .06, .2 }, .02, "ink"),
    kit.ball { radii = { .2, .27, .2 }, color = 0xfff0d8, emit = .55, gloss = .3, segments = 14, place = l },
    box({ l[1], l[2] - .27, l[3] }, { .2, .06, .2 }, .02, "ink"),
    kit.disc { radius = .205, height = .05, color = "red", segments = 14, place = { l[1], l[2] - .04, l[3] } },
  }
end

-- A stone lantern: a foot, a post, the light box with its windows, a wide cap and a knob on top.
local function stoneLantern(x, z, s)
  local stone = 0xa8a196
  return kit.place({ x, 0, z, s = s }, {
    box({ 0, .08, 0 }, { .5, .16, .5 }, .05, stone),
    kit.lathe { profile = { { .12, .16 }, { .1, .6 }, { 0, .6 } }, color = stone, segments = 12 },
    box({ 0, .66, 0 }, { .42, .1, .42 }, .03, stone),
    box({ 0, .86, 0 }, { .32, .3, .32 }, .03, stone),
    box({ 0, .86, .16 }, { .16, .16, .02 }, .01, 0xffe6a0, { emit = .5 }),
    kit.lathe { profile = { { .42, 0 }, { .4, .05, .02 }, { .12, .22 }, { 0, .24 } }, color = 0x948e84, segments = 6, place = { 0, 1.01, 0 } },
    kit.ball { radii = { .07, .09, .07 }, color = stone, segments = 10, place = { 0, 1.3, 0 } },
  })
end

-- A tea bench with a red cloth, under a red paper parasol.
local function teaBench(x)
  local z = street.pavement.front + .5
  local parts = {}
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = box({ x + side * .8, .22, z }, { .08, .44, .5 }, .02, darkTimber)
  end
  parts[#parts + 1] = box({ x, .47, z }, { 1.9, .07, .6 }, .02, "darkWood")
  parts[#parts + 1] = box({ x, .51, z + .02 }, { 1.7, .02, .62 }, .01, 0xd8403a)
  parts[#parts + 1] = box({ x, .38, z + .31 }, { 1.7, .22, .01 }, .005, 0xd8403a)
  local pole = { x + 1.05, 0, z - .1 }
  parts[#parts + 1] = kit.tube { path = { pole, { pole[1], 2.3, pole[3] } }, radius = .03, color = darkTimber }
  parts[#parts + 1] = kit.lathe { profile = { { 0, 2.55 }, { .5, 2.38 }, { 1.05, 2.05, .04 }, { 1.02, 2.02 }, { 0, 2.3 } },
                                  color = 0xe0443a, segments = 18, place = { pole[1], 0, pole[3] } }
  parts[#parts + 1] = kit.ball { radii = { .05, .05, .05 }, color = "ink", segments = 8, place = { pole[1], 2.57, pole[3] } }
  return parts
end

-- A bamboo fence along the lawn's front, from x = a to x = b: green canes bound by two dark rails.
local function bamboo(a, b, z)
  local parts = {
    box({ (a + b) / 2, .3, z + .04 }, { b - a, .06, .04 }, .02, darkTimber),
    box({ (a + b) / 2, .62, z + .04 }, { b - a, .06, .04 }, .02, darkTimber),
  }
  local n = math.floor((b - a) / .16)
  for i = 0, n do
    local top = .78 + (i % 3) * .03
    parts[#parts + 1] = kit.tube { path = { { a + i * (b - a) / n, 0, z }, { a + i * (b - a) / n, top, z } }, radius = .045,
                                   color = i % 2 == 0 and 0xb8c86a or 0xa8bc5a, segments = 8 }
  end
  return parts
end

-- Three sake barrels, two below and one on top, wrapped in straw with a red label.
local function barrels(x, z)
  local parts = {}
  for _, b in ipairs { { -.3, 0 }, { .3, 0 }, { 0, .58 } } do
    local at = { x + b[1], b[2], z }
    parts[#parts + 1] = kit.lathe { profile = { { 0, 0 }, { .27, 0, .02 }, { .29, .28, .04 }, { .27, .56, .02 }, { 0, .56 } },
                                    color = 0xf0dca8, segments = 16, place = at }
    parts[#parts + 1] = box({ at[1], at[2] + .28, at[3] + .27 }, { .22, .28, .02 }, .01, 0xd8403a)
    for _, y in ipairs { .1, .46 } do
      parts[#parts + 1] = kit.lathe { profile = { { .26, y - .02 }, { .3, y - .02 }, { .3, y + .02 }, { .26, y + .02 } },
                                      color = 0x8a6a3a, segments = 16, place = at }
    end
  end
  return parts
end

-- A red post box on a short foot.
local function postBox(x, z)
  return {
    box({ x, .35, z }, { .36, .7, .36 }, .06, 0xd8403a, { gloss = .5 }),
    kit.lathe { profile = { { .22, 0 }, { .22, .08, .02 }, { .0, .1 } }, color = 0xd8403a, place = { x, .7, z }, segments = 14 },
    box({ x, .55, z + .18 }, { .22, .04, .02 }, .01, "ink"),
  }
end

-- A shrine gate: two red pillars, a black top beam curving up at its ends and a tie beam below it.
local function torii(x, z, ry, s)
  local red = 0xe0443a
  return kit.place({ x, 0, z, ry = ry, s = s }, {
    kit.tube { path = { { -1.3, 0, 0 }, { -1.22, 3.2, 0 } }, radius = .17, color = red },
    kit.tube { path = { { 1.3, 0, 0 }, { 1.22, 3.2, 0 } }, radius = .17, color = red },
    box({ 0, 2.6, 0 }, { 3.1, .2, .22 }, .04, red),
    kit.tube { path = { { -2.1, 3.45, 0 }, { -1, 3.3, 0 }, { 1, 3.3, 0 }, { 2.1, 3.45, 0 } }, radius = .16, color = red, smooth = true },
    kit.tube { path = { { -2.2, 3.62, 0 }, { -1, 3.47, 0 }, { 1, 3.47, 0 }, { 2.2, 3.62, 0 } }, radius = .1, color = "ink", smooth = true },
    box({ 0, 3.05, 0 }, { .22, .5, .16 }, .03, red),
  })
end

function town.props()
  local parts = {}
  for _, t in ipairs(street.trees) do
    parts[#parts + 1] = t[4] == "cone" and pineTree(t[1], t[2], t[3]) or cherry(t[1], t[2], t[3])
  end
  for _, x in ipairs(town.lamps) do parts[#parts + 1] = lampPost(x) end
  for _, x in ipairs(street.benches) do parts[#parts + 1] = teaBench(x) end
  local p = street.pavement
  parts[#parts + 1] = stoneLantern(-4.3, p.front - .8, 1.2)
  parts[#parts + 1] = stoneLantern(4.3, p.front - .8, 1.2)
  parts[#parts + 1] = postBox(6.2, p.front + .5)
  parts[#parts + 1] = barrels(-4.6, p.back - .7)
  parts[#parts + 1] = bamboo(-32, -1.8, p.front - .15)
  parts[#parts + 1] = bamboo(1.8, 32, p.front - .15)
  parts[#parts + 1] = torii(-33, -13, 35, 1.3)
  for _, h in ipairs { { -40, -38, 14, 0x7cc65a }, { -12, -46, 18, 0x86cc62 }, { 16, -44, 16, 0x7cc65a }, { 42, -36, 13, 0x86cc62 },
                       { -58, -12, 12, 0x86cc62 }, { 58, -10, 12, 0x7cc65a } } do
    parts[#parts + 1] = kit.ball { radii = { h[3], h[3] * .42, h[3] * .7 }, color = h[4], gloss = .1, segments = 20,
                                   place = { h[1], -1, h[2] } }
  end
  -- The mountain far behind the town, its snow cap bright over the hills.
  parts[#parts + 1] = kit.lathe { profile = { { 0, 22 }, { 6, 19, 1.5 }, { 17, 9, 3 }, { 34, 0 }, { 0, 0 } }, color = 0x8fa6c8,
                                  segments = 28, place = { 6, -8, -66 } }
  parts[#parts + 1] = kit.lathe { profile = { { 0, 22.5 }, { 6.3, 19.2 }, { 9.5, 15.9 }, { 0, 15.9 } },
                                  color = "white", segments = 28, place = { 6, -8, -66 } }
  return parts
end

town.groundColours = { lawn = 0x8fd46a, pavement = 0xe4ddd0, kerb = 0xc8c0b4, road = 0x7d8aa0, stones = 0xc8c2b6, lines = 0xd2cabc }

return town
