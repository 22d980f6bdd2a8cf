-- The restaurants as the world map shows them: the Western diner and the Japanese inn at star levels 0 to
-- 5, each level adding to the last, plus the empty plot of a locked restaurant and the building site of
-- one under construction. Buildings stand on y = 0 facing +z, about 3 m wide; a toy town, not a city.
local kit = require "kit.base"
local S = kit.shape

local building = {}

-- The material the parts made now are drawn with (nil: plain clay); `painted` sets it while a piece is
-- made, so a piece the star-up grows into view is a sub-mesh of its own.
local material

local function box(at, w, h, d, round, color, t)
  t = t or {}
  return kit.box { size = { w, h, d }, round = round, color = color, step = t.step, gloss = t.gloss, emit = t.emit, place = at,
                   material = material }
end

local function ball(at, rx, ry, rz, color, t)
  t = t or {}
  return kit.ball { radii = { rx, ry, rz }, color = color, gloss = t.gloss, segments = t.segments or 14, emit = t.emit, place = at,
                    material = material }
end

-- The parts `make()` returns, all drawn with material `m`.
local function painted(m, make)
  local before = material
  material = m
  local parts = make()
  material = before
  return parts
end

-- A gable seen from the front: a triangle with rounded corners, `w` wide and `h` high, standing on y = 0.
local function gable(w, h) return { { -w, 0 }, { w, 0 }, { 0, h } } end

-- A pitched roof `w` wide, `d` deep and `h` high from its eaves at height y, with a thick rim.
local function roof(y, w, d, h, color, rim)
  return {
    kit.clay { shape = S.extrude(gable(w / 2 + .03, h - .06), d / 2 + .02, .05):at(0, y - .02, 0), color = rim or "white",
               cells = 56, error = .004 },
    kit.clay { shape = S.extrude(gable(w / 2 + .12, h), d / 2 + .16, .05):cut(S.extrude(gable(w / 2 + .02, h - .14), 2, 0):at(0, -.06, 0), .02)
                 :at(0, y, 0), color = color, cells = 64, error = .004, gloss = .35 },
  }
end

-- A window with a white frame, a glowing pane and a flower box when `flowers`.
local function window(at, w, h, flowers)
  local parts = {
    box({ 0, 0, 0 }, w + .1, h + .1, .08, .035, "white"),
    box({ 0, 0, .03 }, w, h, .04, .02, 0x9fdcf4, { emit = .45, gloss = .8 }),
    box({ 0, 0, .055 }, .04, h, .03, .012, "white"),
    box({ 0, 0, .055 }, w, .04, .03, .012, "white"),
  }
  if flowers then
    parts[#parts + 1] = box({ 0, -h / 2 - .09, .08 }, w + .14, .12, .14, .035, "darkWood")
    for i = -2, 2 do
      parts[#parts + 1] = ball({ i * w / 5, -h / 2 - .01, .1 }, .05, .05, .05, i % 2 == 0 and "pink" or "yellow", { segments = 8 })
    end
  end
  return kit.place(at, parts)
end

-- A door with a round top: coral for the diner, dark wood for the inn.
local function door(at, color)
  local arch = kit.arc(0, .6, .28, .28, 0, 180, 12)
  arch[#arch + 1] = { -.28, 0 }
  arch[#arch + 1] = { .28, 0 }
  return kit.place(at, {
    kit.clay { shape = S.extrude(arch, .05, .02), color = color, cells = 40, error = .004, gloss = .3 },
    ball({ .17, .42, .06 }, .035, .035, .035, "yellow", { gloss = 1, segments = 8 }),
  })
end

-- A striped awning `w` wide over a shop's front, with a scalloped edge: red and white unless `colours`
-- names the two stripes.
local function awning(at, w, colours)
  local parts = {}
  local n = math.floor(w / .3 + .5)
  local step = w / n
  for i = 0, n - 1 do
    local x = -w / 2 + (i + .5) * step
    local c = (colours or { "red", "white" })[i % 2 + 1]
    parts[#parts + 1] = box({ x, 0, .2, rx = 38 }, step + .005, .04, .52, .02, c)
    parts[#parts + 1] = kit.lathe { profile = { { 0, -.02 }, { step / 2, -.02, .01 }, { step / 2, .02, .01 }, { 0, .02 } },
                                    color = c, segments = 14, place = { x, -.16, .41, rx = -90, s = { 1, 1, .7 } } }
  end
  return kit.place(at, parts)
end

-- The diner's sign: a board with a burger on it.
local function burger_sign(at, s)
  return kit.place({ at[1], at[2], at[3], s = s or 1 }, {
    box({ 0, 0, 0 }, .9, .42, .1, .08, "yellow", { gloss = .4 }),
    box({ 0, 0, .045 }, .78, .3, .04, .06, "white"),
    ball({ 0, .05, .08 }, .15, .06, .06, 0xf2a54a, { segments = 12 }),
    ball({ 0, -.01, .08 }, .16, .03, .06, "patty", { segments = 12 }),
    ball({ 0, -.06, .08 }, .14, .035, .06, 0xf2a54a, { segments = 12 }),
  })
end

-- A string of little flags between two points.
local function bunting(a, b, n, sag)
  local parts = { kit.tube { path = { a, { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 - sag, (a[3] + b[3]) / 2 }, b },
                             radius = .012, color = "white", smooth = true } }
  local colours = { "red", "yellow", "teal", "blue", "pink", "green" }
  for i = 1, n do
    local t = i / (n + 1)
    local x = a[1] + (b[1] - a[1]) * t
    local y = a[2] + (b[2] - a[2]) * t - sag * 4 * t * (1 - t)
    local z = a[3] + (b[3] - a[3]) * t
    parts[#parts + 1] = kit.clay { shape = S.extrude({ { -.07, 0 }, { .07, 0 }, { 0, -.16 } }, .01, .01):at(x, y, z),
                                   color = colours[(i - 1) % #colours + 1], cells = 16, error = .006 }
  end
  return parts
end

-- A round bush.
local function bush(at, r, color)
  return ball(at, r, r * .8, r, color or 0x58b848, { segments = 12, gloss = .25 })
end

-- A golden star on a short pole, the top of a five-star restaurant.
local function gold_star(at, s)
  local pts = {}
  for i = 0, 9 do
    local a = math.rad(90 + i * 36)
    local r = i % 2 == 0 and .22 or .1
    pts[#pts + 1] = { r * math.cos(a), r * math.sin(a) }
  end
  return kit.place({ at[1], at[2], at[3], s = s or 1 }, {
    kit.tube { path = { { 0, 0, 0 }, { 0, .3, 0 } }, radius = .025, color = "white" },
    kit.clay { shape = S.extrude(pts, .05, .03):at(0, .5, 0), color = "yellow", cells = 40, error = .004, gloss = .9, emit = .2 },
  })
end

-- The ground every building stands on: a rounded paving slab with a step to the door.
local function plot(w, d, color)
  return {
    box({ 0, .06, 0 }, w, .12, d, .06, color or 0xe8d6b4, { step = .4 }),
    box({ 0, .15, d / 2 - .02 }, .9, .08, .3, .04, 0xd8c09a),
  }
end

--- The diner's ground-floor windows, the same at every level: where each stands and its pane's size
--- (the street lights them at night).
building.westernWindows = { { at = { -.85, .82, .86 }, w = .5, h = .42 }, { at = { .85, .82, .86 }, w = .5, h = .42 } }

--- The Western diner at `level` stars (0 to 5). `piece` picks one part of it, for the star-up that builds
--- it piece by piece: "ground" (the plot and the ground floor with all it carries), "upper" (the second
--- storey, from three stars), "roof" (the roof on top) or "lowRoof" (the roof of a one-storey diner, which
--- the three-star growth takes away). Without `piece` it is the whole building.
function building.western(level, piece)
  local ground, upper, top_ = plot(3.2, 2.6), {}, {}
  local floors = level >= 3 and 2 or 1
  local wallH = 1.35
  ground[#ground + 1] = box({ 0, .12 + wallH / 2, -.1 }, 2.7, wallH, 1.9, .08, "cream", { step = .3 })
  ground[#ground + 1] = box({ 0, .12 + .12, .86 }, 2.76, .24, .06, .03, "coral")
  ground[#ground + 1] = door({ 0, .12, .87 }, "coral")
  for _, w in ipairs(building.westernWindows) do ground[#ground + 1] = window(w.at, w.w, w.h, level >= 2) end
  ground[#ground + 1] = awning({ 0, 1.36, .8 }, 2.9)
  local top = .12 + wallH
  local lowRoof = roof(top, 2.9, 1.9, .75, "red")
  if floors == 2 then
    upper[#upper + 1] = box({ 0, top + .5, -.2 }, 2.1, 1, 1.5, .08, 0xffe2b4, { step = .3 })
    upper[#upper + 1] = window({ -.5, top + .52, .56 }, .4, .38, level >= 4)
    upper[#upper + 1] = window({ .5, top + .52, .56 }, .4, .38, level >= 4)
    top = top + 1
    top_[#top_ + 1] = roof(top, 2.3, 1.5, .75, "red")
  else
    top_[#top_ + 1] = lowRoof
  end
  if level >= 1 then ground[#ground + 1] = burger_sign({ 0, 1.72, 1.22 }, .9) end
  if level >= 2 then
    ground[#ground + 1] = bush({ -1.35, .3, .95 }, .22)
    ground[#ground + 1] = bush({ 1.35, .3, .95 }, .22)
  end
  if level >= 4 then
    top_[#top_ + 1] = box({ .75, top + .62, -.35 }, .28, .7, .28, .05, 0xd07a5a)
    ground[#ground + 1] = bunting({ -1.45, 1.5, .9 }, { 1.45, 1.5, .9 }, 9, .12)
  end
  if level >= 5 then top_[#top_ + 1] = gold_star({ 0, top + .72, -.2 }, 1.2) end
  if piece == "ground" then return ground end
  if piece == "upper" then return upper end
  if piece == "roof" then return top_ end
  if piece == "lowRoof" then return lowRoof end
  if piece then error("a diner has no piece '" .. piece .. "' (ground, upper, roof or lowRoof)", 2) end
  return { ground, upper, top_ }
end

--- The pieces the buildings are made of, for the street's houses around them to share their look:
--- `box`, `ball`, `roof`, `window`, `door`, `awning`, `bush` and `bunting`, in building units.
building.parts = { box = box, ball = ball, roof = roof, window = window, door = door, awning = awning, bush = bush,
                   bunting = bunting }

-- A curved roof with upturned eaves, `w` wide and `d` deep, standing at y: teal tiles for the inn unless
-- `colour` names others, with a ridge of `ridge` along its top.
local function pagoda_roof(y, w, d, h, colour, ridge)
  local outline = {}
  for i = 0, 12 do
    local t = i / 12
    local x = -w / 2 - .18 + (w + .36) * t
    local lift = .12 * (math.abs(t - .5) * 2) ^ 3
    outline[#outline + 1] = { x, lift }
  end
  for i = 12, 0, -1 do
    local t = i / 12
    local x = (-w / 2 - .18 + (w + .36) * t) * .35
    outline[#outline + 1] = { x, h - (math.abs(t - .5) * 2) ^ 2 * .1 }
  end
  return {
    kit.clay { shape = S.extrude(outline, d / 2 + .18, .05):at(0, y, 0), color = colour or 0x2f8f9a, cells = 64, error = .004,
               gloss = .45, material = material },
    box({ 0, y + h + .02, 0 }, w * .4, .08, d + .3, .04, ridge or 0x24707a),
  }
end

-- A red paper lantern.
local function lantern(at, s, colour)
  return kit.place({ at[1], at[2], at[3], s = s or 1 }, {
    ball({ 0, 0, 0 }, .14, .17, .14, colour or "red", { emit = .25, gloss = .3 }),
    box({ 0, .18, 0 }, .12, .04, .12, .02, "ink"),
    box({ 0, -.18, 0 }, .12, .04, .12, .02, "ink"),
  })
end

-- A tall shop banner on a pole, `colour` with a white band, facing the street.
local function banner(at, colour)
  return kit.place(at, {
    kit.tube { path = { { 0, 0, 0 }, { 0, 1.45, 0 } }, radius = .025, color = "darkWood", material = material },
    kit.tube { path = { { 0, 1.4, 0 }, { .26, 1.4, 0 } }, radius = .015, color = "darkWood", material = material },
    box({ .14, .95, 0 }, .24, .86, .02, .01, colour),
    box({ .14, 1.2, .012 }, .16, .16, .01, .01, "white"),
    ball({ .14, 1.2, .02 }, .05, .05, .01, colour, { segments = 8 }),
  })
end

-- A pine: a leaning trunk and flat dark tiers of needles, `s` times 2.2 units high.
local function pine(at, s)
  local parts = { kit.tube { path = { { 0, 0, 0 }, { .06, .8, 0 }, { -.04, 1.5, .02 }, { .03, 2, 0 } }, radius = .07,
                             color = 0x7a4a2c, smooth = true, material = material } }
  for i, t in ipairs { { 0, 1.25, .55 }, { .12, 1.65, .45 }, { -.06, 2.02, .36 }, { .02, 2.3, .22 } } do
    parts[#parts + 1] = kit.clay { shape = S.ellipsoid(t[3], .14, t[3] * .8):noise(9, .02):at(t[1], t[2], 0),
                                   color = i % 2 == 0 and 0x3f8a4c or 0x2f7440, gloss = .2, cells = 28, error = .004,
                                   material = material }
  end
  return kit.place({ at[1], at[2], at[3], s = s or 1 }, parts)
end

building.parts.pagodaRoof, building.parts.lantern, building.parts.banner, building.parts.pine = pagoda_roof, lantern, banner, pine

--- The inn's ground-floor paper windows, the same at every level (the street lights them at night).
building.japaneseWindows = { { at = { -.86, .82, .83 }, w = .6, h = .46 }, { at = { .86, .82, .83 }, w = .6, h = .46 } }
--- The three paper windows of the inn's upper storey, from three stars.
building.japaneseUpperWindows = { { at = { -.52, 2.18, .52 }, w = .34, h = .3 }, { at = { 0, 2.18, .52 }, w = .34, h = .3 },
                                  { at = { .52, 2.18, .52 }, w = .34, h = .3 } }

-- The inn's pieces at `level`: each a list of parts, by name.
local function inn(level)
  local p = {}
  local ground = plot(3.2, 2.6, 0xd9d0bc)
  local wallH = 1.3
  ground[#ground + 1] = box({ 0, .12 + wallH / 2, -.1 }, 2.6, wallH, 1.8, .06, "white", { step = .3 })
  for _, x in ipairs { -1.27, -.45, .45, 1.27 } do
    ground[#ground + 1] = box({ x, .12 + wallH / 2, .81 }, .12, wallH, .1, .03, "darkWood")
  end
  ground[#ground + 1] = box({ 0, .12 + wallH - .06, .81 }, 2.66, .12, .12, .03, "darkWood")
  ground[#ground + 1] = box({ 0, .12 + .08, .81 }, 2.66, .12, .12, .03, "darkWood")
  -- The door hung with a red curtain split in three.
  ground[#ground + 1] = box({ 0, .12 + .5, .8 }, .8, 1, .04, .02, 0x6a4028)
  for i = -1, 1 do ground[#ground + 1] = box({ i * .26, .12 + .82, .84 }, .24, .4, .03, .03, i == 0 and "white" or "red") end
  -- Paper windows.
  for _, w in ipairs(building.japaneseWindows) do
    ground[#ground + 1] = box(w.at, w.w, w.h, .04, .02, 0xfff4dc, { emit = .35 })
    for k = -1, 1 do ground[#ground + 1] = box({ w.at[1] + k * .15, w.at[2], w.at[3] + .02 }, .025, w.h, .02, .01, "darkWood") end
  end
  local top = .12 + wallH
  ground[#ground + 1] = pagoda_roof(top, 2.7, 1.9, .6)
  if level >= 1 then
    ground[#ground + 1] = box({ 0, top - .02, 1.2 }, .9, .32, .06, .05, "darkWood")
    ground[#ground + 1] = box({ 0, top - .02, 1.23 }, .76, .22, .03, .03, "white")
    ground[#ground + 1] = ball({ 0, top - .02, 1.25 }, .08, .08, .02, "red", { segments = 10 })
  end
  if level >= 2 then
    ground[#ground + 1] = lantern({ -1.05, 1.3, 1.05 })
    ground[#ground + 1] = lantern({ 1.05, 1.3, 1.05 })
  end
  if level >= 4 then
    ground[#ground + 1] = bush({ -1.4, .3, .95 }, .2, 0xf0a0b8)
    ground[#ground + 1] = bush({ 1.4, .3, .95 }, .2, 0xf0a0b8)
    ground[#ground + 1] = lantern({ -.5, top + .25, 1.08 }, .7)
    ground[#ground + 1] = lantern({ .5, top + .25, 1.08 }, .7)
  end
  if level >= 5 then ground[#ground + 1] = gold_star({ 0, top + (level >= 3 and 1.62 or .66), -.1 }, 1.1) end
  p.ground = ground
  if level < 3 then return p end
  -- From three stars an upper storey: its walls, three paper windows, its roof, a balcony rail before
  -- it, red lanterns under its eaves, a lean-to roof down the left wall, a pine behind and two banners.
  p.banners = { banner({ -1.5, .12, 1.15 }, 0x2e4a8a), banner({ 1.24, .12, 1.15 }, 0x2e4a8a) }
  p.walls = {
    box({ 0, top + .75, -.1 }, 1.7, .7, 1.2, .06, "white", { step = .3 }),
    box({ 0, top + .45, .5 }, 1.76, .1, .1, .03, "darkWood"),
    box({ -.83, top + .75, .5 }, .08, .7, .08, .02, "darkWood"),
    box({ .83, top + .75, .5 }, .08, .7, .08, .02, "darkWood"),
  }
  for i, w in ipairs(building.japaneseUpperWindows) do
    p["window" .. i] = {
      box(w.at, w.w, w.h, .04, .02, 0xfff4dc, { emit = .35 }),
      box({ w.at[1], w.at[2], w.at[3] + .02 }, .025, w.h, .02, .01, "darkWood"),
      box({ w.at[1], w.at[2], w.at[3] + .02 }, w.w, .025, .02, .01, "darkWood"),
      box({ w.at[1], w.at[2], w.at[3] }, w.w + .06, w.h + .06, .03, .015, "darkWood"),
    }
  end
  p.roof = pagoda_roof(top + 1.1, 1.8, 1.3, .5)
  local rail = { box({ 0, top + .5, .66 }, 1.8, .04, .3, .02, "darkWood"), box({ 0, top + .68, .8 }, 1.8, .04, .04, .015, "darkWood") }
  for i = 0, 9 do rail[#rail + 1] = box({ -.86 + i * .191, top + .6, .8 }, .03, .18, .03, .01, "darkWood") end
  p.rail = rail
  p.lanterns = { lantern({ -.6, top + .95, .78 }, .55), lantern({ 0, top + .95, .78 }, .55), lantern({ .6, top + .95, .78 }, .55) }
  p.sideRoof = {
    box({ -1.55, .5, -.1 }, .06, .8, .06, .02, "darkWood"),
    kit.place({ -1.45, 1.02, -.1, rz = -24 }, { box({ 0, 0, 0 }, .46, .05, 1.5, .02, 0x2f8f9a), box({ -.22, -.02, 0 }, .04, .06, 1.52, .02, 0x24707a) }),
    box({ -1.46, .3, .25 }, .2, .26, .2, .06, 0xc9a06a),
    box({ -1.46, .3, -.3 }, .2, .26, .2, .06, 0xc9a06a),
  }
  p.tree = { pine({ -1.3, .12, -1.0 }, 1.4) }
  return p
end

--- The Japanese inn at `level` stars (0 to 5). `piece` picks one part of it, for the star-up that builds
--- it piece by piece, each in its own `material`: "ground" (the plot, the ground floor, its roof and all it
--- carries), and from three stars "banners", "walls" (the upper storey's), "window1" to "window3", "roof"
--- (the upper roof), "rail", "lanterns", "sideRoof" and "tree". Without `piece` it is the whole inn.
function building.japanese(level, piece, m)
  local p = painted(m, function() return inn(level) end)
  if piece then return p[piece] or error("the inn at " .. level .. " stars has no piece '" .. piece .. "'", 2) end
  local order = { "ground", "banners", "walls", "window1", "window2", "window3", "roof", "rail", "lanterns", "sideRoof", "tree" }
  local all = {}
  for _, n in ipairs(order) do all[#all + 1] = p[n] end
  return all
end

--- A locked restaurant: a fenced plot with a covered mound and a sign.
function building.locked()
  local parts = plot(3.2, 2.6, 0xc9e6a0)
  parts[#parts + 1] = kit.clay { shape = S.ellipsoid(1.1, .55, .75):at(0, .12, -.1):noise(3, .03), color = 0xd9b47e,
                                 cells = 48, error = .004,
                                 paints = { { S.box(.04, 2, 2):at(-.35, 0, 0), "darkWood" }, { S.box(.04, 2, 2):at(.35, 0, 0), "darkWood" } } }
  for i = -4, 4 do
    for _, z in ipairs { 1.1, -1.1 } do
      parts[#parts + 1] = box({ i * .36, .35, z }, .1, .46, .06, .03, "wood")
    end
  end
  for _, z in ipairs { 1.1, -1.1 } do
    parts[#parts + 1] = box({ 0, .42, z }, 3, .07, .05, .02, "darkWood")
    parts[#parts + 1] = box({ 0, .26, z }, 3, .07, .05, .02, "darkWood")
  end
  parts[#parts + 1] = box({ 1.1, .6, 1.2 }, .07, 1, .07, .02, "darkWood")
  parts[#parts + 1] = box({ 1.1, .98, 1.24 }, .6, .36, .06, .05, "wood")
  parts[#parts + 1] = box({ 1.1, .98, 1.28 }, .5, .26, .02, .04, "cream")
  return parts
end

--- A restaurant under construction: half-built walls, scaffolding and a little crane.
function building.construction()
  local parts = plot(3.2, 2.6, 0xd9d0bc)
  parts[#parts + 1] = box({ 0, .5, -.1 }, 2.6, .76, 1.8, .05, 0xe9d2a8, { step = .3 })
  for i = 0, 5 do
    parts[#parts + 1] = box({ -1.1 + i * .44, .98, .79 }, .38, .2, .12, .04, i % 2 == 0 and "coral" or 0xe07a5a)
  end
  -- Scaffolding: yellow poles and planks across the front.
  for _, x in ipairs { -1.45, -.5, .5, 1.45 } do
    parts[#parts + 1] = kit.tube { path = { { x, .12, 1.05 }, { x, 1.9, 1.05 } }, radius = .035, color = "yellow" }
  end
  for _, y in ipairs { .75, 1.4 } do
    parts[#parts + 1] = box({ 0, y, 1.05 }, 3.05, .06, .3, .02, "wood")
  end
  parts[#parts + 1] = kit.tube { path = { { -1.45, .75, 1.05 }, { -.5, 1.4, 1.05 } }, radius = .025, color = "yellow" }
  parts[#parts + 1] = kit.tube { path = { { .5, .75, 1.05 }, { 1.45, 1.4, 1.05 } }, radius = .025, color = "yellow" }
  -- The crane: a mast, an arm and a hook with a crate.
  parts[#parts + 1] = kit.tube { path = { { 1.0, .12, -.8 }, { 1.0, 2.6, -.8 } }, radius = .06, color = "red" }
  parts[#parts + 1] = kit.tube { path = { { 1.3, 2.6, -.8 }, { -.9, 2.6, -.8 } }, radius = .05, color = "red" }
  parts[#parts + 1] = kit.tube { path = { { -.6, 2.6, -.8 }, { -.6, 1.7, -.8 } }, radius = .012, color = "ink" }
  parts[#parts + 1] = box({ -.6, 1.55, -.8 }, .3, .3, .3, .04, "wood")
  parts[#parts + 1] = box({ 1.0, 2.65, -.8 }, .3, .2, .3, .05, "yellow")
  -- Traffic cones.
  for _, x in ipairs { -1.3, 1.3 } do
    parts[#parts + 1] = kit.lathe { profile = { { .12, 0 }, { .12, .03 }, { .04, .32, .02 }, { 0, .33 } }, color = 0xff8a3c,
                                    segments = 12, place = { x, .12, 1.3 } }
  end
  return parts
end

return building
