-- The street before a restaurant, by day and by night: one layout of houses, trees, lamps and street
-- furniture round the restaurant's plot at the origin (its front faces +z, the road runs along x before
-- it), built into the day's models and into the night's lit windows, lamp light, moon and stars. The
-- houses share the map's buildings' pieces, three times their size, so the street is the restaurant's
-- own town. Every scene outside a restaurant takes its street from here.
local kit = require "kit"
local building = require "map.building"
local svg = require "kit.ui.svg"
local S = kit.shape
local B = building.parts

local street = {}

-- The houses, in scene metres: where each stands, its size in building units (width, height of a
-- storey, depth, storeys), its colours and what its front carries. `lit` lists which of its windows glow
-- at night, floor by floor, left to right.
street.houses = {
  { at = { -15.5, 0, -4 }, ry = 12, w = 2.4, storey = 1.05, d = 1.8, floors = 2, wall = 0xffd2dc, roof = 0xf2604c,
    trim = "white", door = "teal", shutters = 0x6cc6e8, awning = { "teal", "white" }, lit = { { true, false }, { true, true } } },
  { at = { 15.5, 0, -4 }, ry = -12, w = 2.2, storey = 1.1, d = 1.8, floors = 2, wall = 0xfff0c8, roof = 0x4fb8d8,
    trim = "white", door = "red", shutters = 0xf2904c, chimney = true, lit = { { false, true }, { true, false } } },
  { at = { -25.5, 0, -8 }, ry = 20, w = 2.6, storey = 1.05, d = 1.8, floors = 3, wall = 0xcfe8ff, roof = 0xf2a03a,
    trim = "white", door = "blue", shutters = 0xff9aa8, lit = { { true, true }, { false, true }, { true, false } } },
  { at = { 26, 0, -8 }, ry = -20, w = 2.4, storey = 1.05, d = 1.8, floors = 2, wall = 0xd8f0c8, roof = 0xf05a5a,
    trim = "white", door = "darkWood", shutters = 0x6cc644, awning = { "yellow", "white" }, lit = { { true, false }, { true, true } } },
  { at = { -8.5, 0, -20 }, ry = 4, w = 2.4, storey = 1.05, d = 1.8, floors = 2, wall = 0xffe2b4, roof = 0x5cc4e0,
    trim = "white", door = "coral", shutters = 0xf2604c, chimney = true, lit = { { false, true }, { true, true } } },
  { at = { 9, 0, -21 }, ry = -4, w = 2.6, storey = 1.05, d = 1.8, floors = 2, wall = 0xffc8d8, roof = 0x6cc644,
    trim = "white", door = "blue", shutters = 0xffc83a, lit = { { true, false }, { true, true } } },
  { at = { -21, 0, -25 }, ry = 10, w = 2.8, storey = 1.05, d = 1.8, floors = 3, wall = 0xfff2da, roof = 0xf2604c,
    trim = "white", door = "teal", shutters = 0x4a9be8, lit = { { true, true }, { false, true }, { true, true } } },
  { at = { 22, 0, -26 }, ry = -10, w = 2.4, storey = 1.05, d = 1.8, floors = 3, wall = 0xe2d8ff, roof = 0xf2a03a,
    trim = "white", door = "coral", shutters = 0xf2604c, chimney = true, lit = { { false, true }, { true, false }, { true, true } } },
}
-- Trees: where, how big, and which of the two kinds (a round crown of three tiers or a tall cone).
street.trees = {
  { -8.2, 1.5, 1.1, "round" }, { 8.4, 1, 1.05, "round" }, { -19.5, 3, 1.2, "cone" }, { 19.5, 3.5, 1.25, "round" },
  { -2, -10, 1.3, "cone" }, { 2.8, -9, 1.1, "round" }, { -13, -10, 1.2, "round" }, { 14.5, -11, 1.3, "cone" },
  { -29, 2, 1.3, "round" }, { 30, 1, 1.2, "cone" }, { -27, -14, 1.4, "cone" }, { 28, -15, 1.3, "round" },
}
-- The lamp posts along the near pavement, and the benches between them.
street.lamps = { -13, -6.2, 6.2, 13 }
street.benches = { -9.6, 9.6 }
street.pavement = { front = 8, back = 11 }  -- z of the pavement's lawn side and of its kerb
street.road = { front = 11, back = 16.5 }
street.skyRadius = 75  -- the day's sky; the night's stands a little inside it

local function box(at, size, round, colour, t)
  t = t or {}
  return kit.box { size = size, round = round, color = colour, gloss = t.gloss, emit = t.emit, step = t.step, place = at }
end

-- The window positions of a house, in its building units: floor by floor, left to right.
local function windowsOf(h)
  local rows = {}
  for f = 1, h.floors do
    local y = .12 + (f - 1) * h.storey + h.storey * .55
    local xs = { -h.w * .28, h.w * .28 }
    if f == 1 then xs = { -h.w * .32, h.w * .32 } end
    rows[f] = { y = y, xs = xs }
  end
  return rows
end

-- A house in building units, standing on y = 0 facing +z: a plinth, storeys with a cornice between them,
-- windows with shutters and flower boxes, a round-topped door with a step and a lamp, a pitched roof
-- with its trim, a chimney, and an awning over the door when it is a shop.
local function house(h)
  local height = h.floors * h.storey
  local front = h.d / 2
  local parts = {
    box({ 0, .06, 0 }, { h.w + .16, .12, h.d + .16 }, .05, 0xe0cfb0),
    box({ 0, .12 + height / 2, 0 }, { h.w, height, h.d }, .06, h.wall),
    box({ 0, .12 + .1, front + .01 }, { h.w + .04, .2, .06 }, .03, 0xe8d6b8),
  }
  for f = 1, h.floors - 1 do
    parts[#parts + 1] = box({ 0, .12 + f * h.storey, front + .02 }, { h.w + .08, .07, .08 }, .03, h.trim)
  end
  parts[#parts + 1] = box({ 0, .12 + height - .04, 0 }, { h.w + .12, .1, h.d + .12 }, .04, h.trim)
  for f, row in ipairs(windowsOf(h)) do
    for i, x in ipairs(row.xs) do
      -- The ground floor's door takes the middle; its windows stand either side.
      parts[#parts + 1] = B.window({ x, row.y, front }, .42, .46, f > 1 or i == 1)
      for side = -1, 1, 2 do
        parts[#parts + 1] = box({ x + side * .3, row.y, front + .03 }, { .12, .5, .04 }, .02, h.shutters)
      end
    end
  end
  parts[#parts + 1] = B.door({ 0, .12, front + .01 }, h.door)
  parts[#parts + 1] = box({ 0, .14, front + .2 }, { .8, .06, .3 }, .03, 0xd8c09a)
  if h.awning then
    parts[#parts + 1] = B.awning({ 0, .12 + .98, front - .04 }, .9, h.awning)
  else
    parts[#parts + 1] = box({ 0, .12 + .98, front + .12 }, { .8, .05, .26 }, .02, h.trim)
  end
  parts[#parts + 1] = B.roof(.12 + height, h.w + .1, h.d + .1, .8, h.roof, h.trim)
  if h.chimney then
    parts[#parts + 1] = box({ h.w * .25, .12 + height + .55, -.2 }, { .26, .7, .26 }, .04, 0xd07a5a)
    parts[#parts + 1] = box({ h.w * .25, .12 + height + .92, -.2 }, { .32, .06, .32 }, .02, 0xa85a42)
  end
  return parts
end

-- The street's models span tens of metres, and a clay part's error is a share of its model's size: the
-- rounded crowns and clouds take a finer share, about 3 cm, so they stay round.
local fine = .00015

-- The houses stand a little smaller than the restaurant (three times the map's size), which is the
-- street's star.
street.houseScale = 2.4
local function placed(h, parts) return kit.place({ h.at[1], h.at[2], h.at[3], ry = h.ry, s = street.houseScale }, parts) end

--- House `i` of the town's houses (the Western town's unless `town` is given) as a model of its own, at
--- its own origin (the scene places and turns it), so its clay keeps the map buildings' detail.
function street.houseModel(i, town)
  town = town or street.town()
  local h = town.houses[i] or error("the street has no house " .. tostring(i), 2)
  return kit.model { kit.place({ s = street.houseScale }, town.house(h)), quality = .6, ao = false }
end

-- A tree in metres at (x, z), `s` times its usual size: a tapered trunk and a crown of rounded tiers,
-- darker below, lighter at the top.
local function tree(x, z, s, kind)
  local trunk = kit.tube { path = { { x, 0, z }, { x + .05 * s, 1.2 * s, z }, { x, 2.2 * s, z } }, radius = .2 * s,
                           color = 0x9a6238, smooth = true }
  if kind == "cone" then
    return { trunk,
      kit.clay { shape = S.union(.25, S.ellipsoid(1.5, .9, 1.5):at(x, 2.4 * s, z), S.ellipsoid(1.15, .8, 1.15):at(x, 3.4 * s, z),
                                 S.ellipsoid(.75, .75, .75):at(x, 4.3 * s, z)):noise(2.4, .04), color = 0x3f9a48, gloss = .25,
                 cells = 40, error = fine } }
  end
  return { trunk,
    kit.clay { shape = S.union(.35, S.ellipsoid(1.6, 1.05, 1.5):at(x, 2.9 * s, z), S.sphere(1.05):at(x + .75 * s, 3.1 * s, z + .3),
                               S.sphere(1):at(x - .8 * s, 3.2 * s, z - .2)):noise(2.2, .05), color = 0x4faa3e, gloss = .25,
               cells = 40, error = fine },
    kit.clay { shape = S.union(.3, S.ellipsoid(1.1, .85, 1.05):at(x + .1, 4 * s, z), S.sphere(.6):at(x - .4, 4.5 * s, z + .2)):noise(2.6, .04),
               color = 0x6cc644, gloss = .25, cells = 36, error = fine },
  }
end

-- A lamp post on the pavement: a dark blue post with a curled arm and a lantern whose glass glows.
local function lamp(x)
  local z = street.pavement.front + 1.9
  return {
    kit.lathe { profile = { { .22, 0 }, { .2, .12, .04 }, { .09, .22, .04 }, { 0, .22 } }, color = 0x34486a, segments = 16,
                place = { x, 0, z } },
    kit.tube { path = { { x, 0, z }, { x, 3.4, z } }, radius = .07, color = 0x34486a },
    kit.tube { path = { { x, 3.3, z }, { x, 3.75, z + .02 }, { x + .2, 3.95, z + .05 }, { x + .45, 3.85, z + .05 } }, radius = .045,
               color = 0x34486a, smooth = true },
    kit.lathe { profile = { { 0, .25 }, { .2, .2, .03 }, { .22, .16 }, { 0, .16 } }, color = 0x34486a, segments = 14,
                place = { x + .45, 3.6, z + .05 } },
    kit.ball { radii = { .16, .2, .16 }, color = 0xfff2b0, emit = .7, gloss = .8, segments = 14, place = { x + .45, 3.58, z + .05 } },
  }
end

-- A park bench facing the road: wooden slats on dark iron legs.
local function bench(x)
  local z = street.pavement.front + .5
  local parts = {}
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = box({ x + side * .75, .25, z }, { .08, .5, .5 }, .03, 0x34486a)
    parts[#parts + 1] = box({ x + side * .75, .65, z - .22 }, { .08, .6, .08 }, .03, 0x34486a)
  end
  for i = 0, 2 do parts[#parts + 1] = box({ x, .5, z - .15 + i * .16 }, { 1.8, .06, .13 }, .03, "wood") end
  for i = 0, 1 do parts[#parts + 1] = box({ x, .75 + i * .2, z - .25, rx = -10 }, { 1.8, .13, .05 }, .03, "wood") end
  return parts
end

-- A planter of flowers, a letter box and a fire hydrant, the small things of a pavement.
local function planter(x, z)
  local parts = { box({ x, .25, z }, { 1.2, .5, .5 }, .08, "darkWood"), box({ x, .5, z }, { 1.1, .06, .4 }, .03, 0x6a4a30) }
  local colours = { "red", "yellow", "pink", "white", "coral" }
  for i = 0, 4 do
    parts[#parts + 1] = kit.ball { radii = { .14, .12, .14 }, color = 0x4faa3e, segments = 8, place = { x - .44 + i * .22, .6, z } }
    parts[#parts + 1] = kit.ball { radii = { .08, .07, .08 }, color = colours[i + 1], segments = 8, place = { x - .44 + i * .22, .72, z + .06 } }
  end
  return parts
end
local function letterBox(x, z)
  return {
    kit.tube { path = { { x, 0, z }, { x, .8, z } }, radius = .06, color = 0x34486a },
    box({ x, 1.05, z }, { .45, .5, .4 }, .15, "red", { gloss = .5 }),
    box({ x, 1.12, z + .2 }, { .26, .04, .02 }, .01, "ink"),
  }
end
local function hydrant(x, z)
  return {
    kit.lathe { profile = { { .2, 0 }, { .2, .08, .02 }, { .14, .1 }, { .14, .6, .03 }, { .18, .62, .02 }, { .16, .72, .04 }, { 0, .82 } },
                color = "red", segments = 14, gloss = .5, place = { x, 0, z } },
    kit.tube { path = { { x - .22, .42, z }, { x + .22, .42, z } }, radius = .06, color = "red" },
  }
end

-- A low white picket fence along the lawn's front, from x = a to x = b.
local function fence(a, b, z)
  local parts = {
    box({ (a + b) / 2, .3, z }, { b - a, .08, .05 }, .02, "white"),
    box({ (a + b) / 2, .6, z }, { b - a, .08, .05 }, .02, "white"),
  }
  local n = math.floor((b - a) / .32)
  for i = 0, n do
    parts[#parts + 1] = box({ a + i * (b - a) / n, .38, z + .03 }, { .12, .76, .05 }, .04, "white")
  end
  return parts
end

--- The ground round the plot: the lawn out to the sky, the path to the door, the pavements, kerbs and
--- the road with its markings, in the colours of the town (the Western town's unless `town` is given).
--- It only takes shadows.
function street.ground(town)
  local c = (town or street.town()).groundColours
  local p, r = street.pavement, street.road
  -- Long flat slabs need no fine grid: they are lit per vertex, and nothing on them bends.
  local flat = { step = 8 }
  local parts = {
    kit.lathe { profile = { { 80, -.05 }, { 80, 0 }, { 0, 0 } }, color = c.lawn, segments = 48 },
    box({ 0, .03, (p.front + p.back) / 2 }, { 200, .06, p.back - p.front }, .02, c.pavement, flat),
    box({ 0, .05, p.back - .12 }, { 200, .1, .24 }, .04, c.kerb, flat),
    box({ 0, .015, (r.front + r.back) / 2 }, { 200, .03, r.back - r.front }, 0, c.road, flat),
    box({ 0, .03, r.back + 1.3 }, { 200, .06, 2.6 }, .02, c.pavement, flat),
    box({ 0, .05, r.back + .12 }, { 200, .1, .24 }, .04, c.kerb, flat),
  }
  if c.path then
    parts[#parts + 1] = box({ 0, .03, 5.5 }, { 3, .05, 5 }, .03, c.path, flat)
  else
    -- Stepping stones up to the door, each a little askew.
    for i = 0, 5 do
      parts[#parts + 1] = kit.lathe { profile = { { .62, 0 }, { .6, .06, .03 }, { 0, .07 } }, color = c.stones, segments = 10,
                                      place = { (i % 2 == 0 and -.25 or .25), .01, 3.6 + i * .78, ry = i * 23, s = { 1.1, 1, .8 } } }
    end
  end
  -- Paving lines across the pavement, dashes down the road and a zebra crossing at the path.
  for i = -40, 40 do
    parts[#parts + 1] = box({ i * 1.5, .062, (p.front + p.back) / 2 }, { .04, .01, p.back - p.front - .3 }, 0, c.lines, flat)
  end
  for i = -12, 12 do
    if math.abs(i) > 1 then parts[#parts + 1] = box({ i * 4, .035, (r.front + r.back) / 2 }, { 1.8, .01, .22 }, 0, "white") end
  end
  for i = -3, 3 do parts[#parts + 1] = box({ i * .7, .035, (r.front + r.back) / 2 }, { .42, .01, r.back - r.front - .6 }, 0, "white") end
  return kit.model { parts, quality = .3, ao = false }
end

-- The Western town's street round the houses: the trees, the lamps, benches and the pavement's small
-- things, the fence along the lawn and the hills far behind.
local function westernProps()
  local parts = {}
  for _, t in ipairs(street.trees) do parts[#parts + 1] = tree(t[1], t[2], t[3], t[4]) end
  for _, x in ipairs(street.lamps) do parts[#parts + 1] = lamp(x) end
  for _, x in ipairs(street.benches) do parts[#parts + 1] = bench(x) end
  local p = street.pavement
  parts[#parts + 1] = planter(-2.6, p.front - .5)
  parts[#parts + 1] = planter(2.6, p.front - .5)
  parts[#parts + 1] = letterBox(5.3, p.front + .5)
  parts[#parts + 1] = hydrant(-4.3, p.back - .6)
  parts[#parts + 1] = fence(-32, -1.8, p.front - .15)
  parts[#parts + 1] = fence(1.8, 32, p.front - .15)
  for _, h in ipairs { { -40, -38, 14, 0x7cc65a }, { -12, -46, 18, 0x86cc62 }, { 16, -44, 16, 0x7cc65a }, { 42, -36, 13, 0x86cc62 },
                       { -58, -12, 12, 0x86cc62 }, { 58, -10, 12, 0x7cc65a } } do
    parts[#parts + 1] = kit.ball { radii = { h[3], h[3] * .42, h[3] * .7 }, color = h[4], gloss = .1, segments = 20,
                                   place = { h[1], -1, h[2] } }
  end
  return parts
end

--- The day's street round the houses (the Western town's unless `town` is given): its trees, lamps and
--- the pavement's small things, the fence along the lawn and the hills far behind.
function street.model(town)
  return kit.model { (town or street.town()).props(), quality = .3, ao = false }
end

-- A dome over the street seen from inside, its colour blended from its foot up through `colours`
-- ({height, colour} pairs, lowest first) in bands a couple of metres high. Its profile runs from the
-- top down, so its faces look inwards.
local function dome(radius, colours, emit)
  local mix = svg.mix
  local rows = {}
  for i = 1, #colours - 1 do
    local lo, hi = colours[i], colours[i + 1]
    local steps = math.max(1, math.ceil((hi[1] - lo[1]) / 2.5))
    for k = 0, steps - 1 do
      local t = k / steps
      rows[#rows + 1] = { lo[1] + (hi[1] - lo[1]) * t, mix(lo[2], hi[2], t) }
    end
  end
  local top = colours[#colours]
  rows[#rows + 1] = top
  local profile = { { 0, top[1], color = top[2] } }
  for i = #rows, 1, -1 do profile[#profile + 1] = { radius, rows[i][1], color = rows[i][2] } end
  return kit.lathe { profile = profile, segments = 40, emit = emit }
end

--- The day's sky: pale at the horizon, deep blue overhead, with soft clouds between the hills and it.
function street.sky()
  local parts = { dome(street.skyRadius, { { -2, 0xe6f6ff }, { 8, 0xc4e8ff }, { 22, 0x9cd4fa }, { 45, 0x78c0f2 } }, 1) }
  -- Between the night's dome and the day's, so the night hides them.
  local r = street.skyRadius - 2.5
  for _, c in ipairs { { 200, 17, 1.2 }, { 178, 22, 1.5 }, { 155, 15, 1.1 }, { 232, 13, 1.2 }, { 128, 18, 1.3 } } do
    local a = math.rad(c[1])
    parts[#parts + 1] = kit.clay { shape = S.union(.5, S.ellipsoid(1.6, .7, .6):at(0, 0, 0), S.sphere(.8):at(-.6, .35, 0),
                                                   S.sphere(.95):at(.35, .45, 0), S.sphere(.6):at(1.05, .15, 0))
                                     :place { r * math.sin(a), c[2], r * math.cos(a), ry = c[1] + 180, s = c[3] * 4 },
                                   color = "white", emit = .75, cells = 24, error = fine }
  end
  return kit.model { parts, quality = .3, ao = false }
end

--- The night's sky, inside the day's: deep blue overhead warming to violet over the rooftops, a crescent
--- moon and the stars are the night's own objects (street.nightObjects).
function street.nightSky()
  return kit.model { dome(street.skyRadius - 9, { { -2, 0x6a5aa8 }, { 10, 0x44478e }, { 24, 0x2a3170 }, { 45, 0x1a2050 } }, 1),
                     quality = .3, ao = false }
end

-- A five-pointed star `r` across.
local function starShape(r, depth)
  local pts = {}
  for i = 0, 9 do
    local a = math.rad(90 + i * 36)
    local k = i % 2 == 0 and r or r * .45
    pts[#pts + 1] = { k * math.cos(a), k * math.sin(a) }
  end
  return S.extrude(pts, depth, depth * .8)
end

--- A soft star of the night sky, a metre and a half across.
function street.star()
  return kit.model { kit.clay { shape = starShape(.75, .15), color = 0xfff2b0, emit = 1, cells = 24 }, ao = false }
end

--- The night's moon: a round crescent with a sleeping face, about four metres across, facing +z.
function street.moon()
  local face = S.cylinder(2, .25, .2):place { rx = 90 }
  local crescent = face:cut(S.cylinder(1.7, .6, 0):place { 1.15, .75, 0, rx = 90 }, .15)
  return kit.model {
    kit.clay { shape = crescent, color = 0xffe27a, emit = 1, cells = 48 },
    kit.stroke { onto = crescent, path = { { -1.3, -.1 }, { -1.05, -.3 }, { -.8, -.15 } }, radius = .07, color = 0x8a6a3a },
    ao = false,
  }
end

--- Where the night lights the street (the Western town's unless `town` is given): each house's lit
--- windows (scene metres, with the house's turn) and the lamps' lanterns, for the night's glow pieces.
function street.nightLights(town)
  town = town or street.town()
  local windows = {}
  for _, h in ipairs(town.houses) do
    for f, row in ipairs(town.windows(h)) do
      for i, x in ipairs(row.xs) do
        if h.lit[f] and h.lit[f][i] then
          windows[#windows + 1] = { house = h, x = x, y = row.y, z = row.z or h.d / 2, w = row.w or .42, h = row.h or .46 }
        end
      end
    end
  end
  local lanterns = {}
  for _, x in ipairs(town.lamps) do lanterns[#lanterns + 1] = town.lantern(x) end
  return windows, lanterns
end

--- The glowing panes of the lit windows and the lamps' lanterns, laid over the day's (the Western
--- town's unless `town` is given).
function street.nightGlow(town)
  town = town or street.town()
  local windows, lanterns = street.nightLights(town)
  local parts = {}
  for _, w in ipairs(windows) do
    parts[#parts + 1] = placed(w.house, {
      box({ w.x, w.y, w.z + .052 }, { w.w, w.h, .004 }, 0, 0xffd27a, { emit = 1 }),
    })
  end
  for _, l in ipairs(lanterns) do
    parts[#parts + 1] = kit.ball { radii = town.lanternGlow or { .17, .21, .17 }, color = town.lanternColour or 0xfff0b8, emit = 1,
                                   segments = 14, place = l }
  end
  return kit.model { parts, quality = .3, ao = false }
end

-- Panes glowing over `windows` (building units, as the map's buildings list them), for a restaurant
-- three times the map's size at the origin.
local function glowing(windows, lift)
  local parts = {}
  for _, w in ipairs(windows) do
    parts[#parts + 1] = kit.place({ s = 3 }, { box({ w.at[1], w.at[2], w.at[3] + lift }, { w.w, w.h, .004 }, 0, 0xffd27a, { emit = 1 }) })
  end
  return kit.model { parts, quality = .3, ao = false }
end

--- The Western restaurant's own ground-floor windows glowing, which it has at every level; another
--- restaurant's building has windows of its own.
function street.westernGlow() return glowing(building.westernWindows, .052) end

--- The inn's ground-floor paper windows glowing, which it has at every level.
function street.innGlow() return glowing(building.japaneseWindows, .025) end

-- The towns a street can be, by name; the Japanese one is made when first asked for.
street.western = {
  meshes = { house = "outside/houses/house", ground = "outside/ground", street = "outside/street", nightGlow = "outside/night_glow" },
  houses = street.houses, house = house, windows = windowsOf, lamps = street.lamps, props = westernProps,
  lantern = function(x) return { x + .45, 3.58, street.pavement.front + 1.95 } end,
  groundColours = { lawn = 0x8fd46a, pavement = 0xeee2cc, kerb = 0xd8ccb8, road = 0x7d8aa0, path = 0xf2d8a8, lines = 0xdccfb6 },
}

--- The town `name` ("western", the default, or "japanese"): its houses and how each is built, where
--- their windows are, its lamps and their lanterns, its street furniture and its ground's colours.
function street.town(name)
  if not name or name == "western" then return street.western end
  if name == "japanese" then return require "outside.japanese_town" end
  error("no town '" .. tostring(name) .. "'", 2)
end

--- The shared makers for a town's own pieces: a box in scene metres and how a house is placed.
street.box, street.placed, street.fine = box, placed, fine

return street
