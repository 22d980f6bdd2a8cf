-- The inn's dining room in parts: plank floor and plastered walls framed in dark wood over a cedar dado,
-- the noren at the door, a paper window on a garden, the counter under its own short noren, paper
-- lanterns, a hanging scroll, bamboo in a pot, the low tables and the cushioned floor chairs.
--
-- Pieces face +z and stand on y = 0, in room units (see kit/room.lua: a room unit is 0.87 m); a scene
-- places them against the walls.
local kit = require "kit"
local S = kit.shape

local P = {}

P.plaster, P.beam, P.cedar, P.hinoki = 0xf7ecd6, 0x6e3f26, 0x9a5a34, 0xf4d9a8
P.indigo, P.lacquer, P.paper, P.tatami = 0x2f4f86, 0xc8352c, 0xfffaf0, 0xcfd58a

local function box(at, w, h, d, round, color, t)
  t = t or {}
  return kit.box { size = { w, h, d }, round = round, color = color, step = t.step, gloss = t.gloss, emit = t.emit,
                   material = t.material, uv = t.uv, place = at }
end

-- A plastered wall `size` {width, height} above the dado (its foot at y = .85), with dark posts every
-- `posts` units from `first` in, and a beam near the ceiling; the plaster takes `material`. In the wall's
-- frame: along x, facing +z, standing on y = 0.
function P.wall(t)
  local w, h = t.size[1], t.size[2]
  local p = {
    kit.plane { size = { w, h }, step = .4, color = "white", material = t.material,
                uv = { u = { .6, 0, 0, 0 }, v = { 0, -.6, 0, 0 } }, place = { 0, .85 + h / 2, 0 } },
    box({ 0, 2.35, .05 }, w, .14, .1, .02, P.beam, { step = .6 }),
  }
  for x = -w / 2 + (t.first or 1), w / 2 - .2, t.posts or 2.2 do
    p[#p + 1] = box({ x, .85 + h / 2, .05 }, .14, h, .1, .02, P.beam)
  end
  if t.place then return kit.place(t.place, p) end
  return p
end

-- Above the beam, `length` long: a transom of dark rails with a lattice of slats over warm paper, round
-- lattice windows along it and a second beam over it; it keeps the wall from going up bare.
function P.ranma(t)
  local len = t.length
  local p = {
    kit.plane { size = { len, .42 }, step = .6, color = 0xf1dcb4, emit = .12, place = { 0, 2.66, .01 } },
    box({ 0, 2.47, .04 }, len, .05, .06, .012, P.beam),
    box({ 0, 2.86, .05 }, len, .06, .08, .015, P.beam),
    box({ 0, 2.96, .07 }, len, .14, .12, .02, P.beam, { step = .6 }),
  }
  for x = -len / 2 + .06, len / 2 - .06, .14 do p[#p + 1] = box({ x, 2.665, .03 }, .018, .37, .02, 0, P.cedar) end
  for x = -len / 2 + .7, len / 2 - .3, 1.4 do
    -- A round window of lattice every few slats, the transom's one ornament.
    local ring = {}
    for i = 0, 20 do
      local a = math.rad(i * 18)
      ring[#ring + 1] = { x + .13 * math.cos(a), 2.665 + .13 * math.sin(a), .035 }
    end
    p[#p + 1] = kit.tube { path = ring, radius = .014, color = P.beam }
  end
  if t.place then return kit.place(t.place, p) end
  return p
end

-- Above the transom, `length` long: the wall goes on up in warm cedar boards behind dark battens under a
-- ceiling rail, so no bare plaster shows over the beam; a string of small paper lanterns, red and white in
-- turn, sags between pegs along the beam, every `every` units.
function P.upperWall(t)
  local len, every = t.length, t.every or 1.2
  local p = {
    box({ 0, 3.9, .0 }, len, 1.8, .02, 0, 0xc98a52, { step = .6 }),
    box({ 0, 3.12, .05 }, len, .08, .08, .015, P.beam),
    box({ 0, 3.62, .05 }, len, .06, .06, .015, P.beam),
  }
  for x = -len / 2 + .2, len / 2 - .1, .5 do p[#p + 1] = box({ x, 3.9, .02 }, .035, 1.8, .03, 0, 0x9a5a34) end
  local n = 0
  for x = -len / 2 + every / 2, len / 2 - every / 2, every do
    -- The string sags from peg to peg; the lanterns hang from it, the middle one lowest.
    local path = {}
    for i = 0, 8 do
      local u = i / 8
      path[#path + 1] = { x - every / 2 + u * every, 3.05 - .14 * math.sin(u * math.pi), .16 }
    end
    p[#p + 1] = kit.tube { path = path, radius = .006, color = "ink", smooth = true }
    for j = 1, 3 do
      local u = j / 4
      local lx, ly = x - every / 2 + u * every, 3.05 - .14 * math.sin(u * math.pi)
      n = n + 1
      local red = n % 2 == 1
      p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .045, 0 }, { .07, -.04, .03 }, { .075, -.09, .03 }, { .06, -.14, .02 },
                                          { .045, -.16 }, { 0, -.16 } },
                              color = red and P.lacquer or P.paper, emit = .2, segments = 14, gloss = .3,
                              place = { lx, ly - .01, .16 } }
      p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .046, 0 }, { .046, -.02 }, { 0, -.02 } }, color = "ink", segments = 12,
                              place = { lx, ly, .16 } }
    end
    p[#p + 1] = box({ x - every / 2, 3.05, .1 }, .04, .04, .1, .01, P.beam)
  end
  if t.place then return kit.place(t.place, p) end
  return p
end

-- The dado, `length` long: cedar boards (taking `material`) with a dark rail on top and a skirting.
function P.dado(t)
  local len = t.length
  local p = {
    box({ 0, .42, .02 }, len, .84, .04, .01, P.cedar, { step = .3, material = t.material,
                                                       uv = { u = { 1.2, 0, 0, 0 }, v = { 0, 1.2, 0, 0 } } }),
    box({ 0, .86, .04 }, len, .07, .1, .02, P.beam, { step = .6 }),
    box({ 0, .06, .04 }, len, .12, .08, .02, P.beam, { step = .4 }),
  }
  for x = -len / 2 + .3, len / 2 - .1, .3 do p[#p + 1] = box({ x, .44, .042 }, .012, .76, .01, 0, 0x86492a) end
  if t.place then return kit.place(t.place, p) end
  return p
end

-- The floor of wide pale planks (its material carries the boards and their grain), facing up.
function P.floor(t)
  return kit.plane { size = t.size, step = .3, color = "white", material = t.material,
                     uv = { u = { .5, 0, 0, 0 }, v = { 0, .5, 0, 0 } }, place = t.place }
end

-- The doorway: two dark posts and a lintel with a short roof over them, a stone step before it.
function P.doorFrame()
  return {
    box({ -.62, .78, 0 }, .12, 1.56, .16, .02, P.beam),
    box({ .62, .78, 0 }, .12, 1.56, .16, .02, P.beam),
    box({ 0, 1.62, 0 }, 1.5, .14, .2, .02, P.beam),
    box({ 0, 1.74, .12, rx = 18 }, 1.7, .05, .4, .02, 0x4c4a5e),
    -- The rod the noren hangs from.
    kit.tube { path = { { -.66, 1.5, .1 }, { .66, 1.5, .1 } }, radius = .018, color = P.hinoki },
    box({ 0, .02, .5 }, 1.1, .04, .5, .02, 0xb8b2a6, { gloss = .2 }),
    box({ 0, .025, .5 }, .9, .04, .34, .02, 0xcac4b8, { gloss = .2 }),
  }
end

-- One panel of the noren, hanging from its top edge (at y = 0) down to -0.62: indigo cotton with a white
-- ring and a white hem; three hang side by side from the rod.
function P.norenPanel(i)
  local ring = S.torus(.09, .018):place { 0, -.3, .012, rx = 90 }
  return {
    kit.clay { shape = S.box(.19, .31, .008, .004):at(0, -.31, 0), color = P.indigo, cells = 64, error = .002,
               paints = { { ring, "white" }, { S.box(1, .025, 1):at(0, -.6, 0), "white" },
                          { S.sphere(.05):at(0, -.3, 0), i == 2 and P.lacquer or P.indigo } } },
    kit.tube { path = { { -.19, -.015, .01 }, { .19, -.015, .01 } }, radius = .01, color = "white" },
  }
end

-- The paper window: a dark frame and sill, paper panes behind a lattice, and one pane slid open on a
-- garden of bamboo, a maple and a stone lantern under a pale sky. Five materials, in order: the frame,
-- the paper, the lattice, the sill, the view (which the evening swaps).
function P.window()
  local parts = {
    box({ 0, 0, .06 }, 1.7, .1, .24, .03, P.beam, { material = "inn/window/frame" }),
    box({ 0, 1.3, .04 }, 1.6, .1, .1, .03, P.beam, { material = "inn/window/frame" }),
    box({ -.8, .65, .04 }, .1, 1.3, .1, .03, P.beam, { material = "inn/window/frame" }),
    box({ .8, .65, .04 }, .1, 1.3, .1, .03, P.beam, { material = "inn/window/frame" }),
    -- The sill is hinoki, pale under the frame.
    box({ 0, .06, .12 }, 1.6, .04, .14, .015, P.hinoki, { material = "inn/window/sill" }),
    -- The paper of the two shut panes on the left and the right.
    box({ -.48, .65, .02 }, .58, 1.14, .01, 0, P.paper, { emit = .35, material = "inn/window/paper" }),
    box({ .52, .65, .015 }, .5, 1.14, .01, 0, P.paper, { emit = .35, material = "inn/window/paper" }),
    -- The view through the open middle.
    kit.plane { size = { .46, 1.14 }, step = 2, color = "white", emit = 1, material = "inn/window/view",
                uv = { u = { 2, 0, 0, .5 }, v = { 0, .85, 0, .5 } }, place = { .0, .65, .005 } },
  }
  for _, pane in ipairs { { -.48, .58 }, { .52, .5 } } do
    local cx, w = pane[1], pane[2]
    for i = -2, 2 do
      parts[#parts + 1] = box({ cx + i * w / 5, .65, .03 }, .018, 1.14, .02, 0, P.cedar, { material = "inn/window/lattice" })
    end
    for j = -3, 3 do
      parts[#parts + 1] = box({ cx, .65 + j * .16, .03 }, w, .018, .02, 0, P.cedar, { material = "inn/window/lattice" })
    end
  end
  return parts
end

-- The counter where the dishes come out: a long hinoki top on a cedar front of panels, a short noren over
-- the kitchen's hatch behind it on a wall of plaster and posts, with a row of sake bottles on a shelf.
function P.counter()
  local parts = {
    box({ 0, .36, 0 }, 3.1, .72, .62, .03, P.cedar, { step = .25 }),
    box({ 0, .755, 0 }, 3.3, .08, .84, .02, P.hinoki, { step = .16, gloss = .35 }),
    box({ 0, .05, .01 }, 3.14, .1, .66, .02, P.beam),
  }
  for i = -2, 2 do
    parts[#parts + 1] = box({ i * .59, .4, .31 }, .5, .5, .04, .01, 0xb06c40)
  end
  -- A bamboo tray and a tea pot on the top.
  parts[#parts + 1] = box({ 1.1, .81, 0, ry = -8 }, .46, .03, .3, .01, 0xd8b070)
  parts[#parts + 1] = kit.clay { shape = S.union(.02, S.ellipsoid(.1, .08, .1):at(1.1, .9, 0), S.capsule({ 1.18, .9, 0 }, { 1.26, .96, 0 }, .025, .012)),
                                 color = 0x3c3a40, gloss = .5, cells = 40 }
  return parts
end

-- The hatch above the counter: the plastered wall between two posts, a shelf of sake bottles and bowls,
-- and a short noren of five panels hanging along the top.
function P.hatch()
  local parts = {
    kit.plane { size = { 3, 1.4 }, step = .2, color = P.plaster, place = { 0, 1.55, .015 } },
    box({ 0, 1.36, .13 }, 3, .06, .26, .015, P.cedar, { step = .2 }),
    box({ 0, 2.2, .06 }, 3.2, .14, .14, .02, P.beam),
  }
  parts[#parts + 1] = kit.both(function() return box({ 1.55, 1.5, .05 }, .14, 1.4, .14, .02, P.beam) end)
  for i = -5, 5 do
    local x = i * .24
    if i % 3 == 0 then
      parts[#parts + 1] = kit.lathe { profile = { { 0, 0 }, { .06, 0, .01 }, { .08, .1, .04 }, { .05, .2, .02 }, { .025, .27, .008 },
                                                  { .032, .3, .005 }, { 0, .3 } },
                                      color = P.paper, segments = 20, gloss = .6, place = { x, 1.39, .14 } }
    else
      parts[#parts + 1] = kit.lathe { profile = { { 0, 0 }, { .05, 0 }, { .11, .07, .02, color = P.indigo }, { .1, .075 }, { 0, .02 } },
                                      color = P.paper, segments = 20, gloss = .6, place = { x, 1.39, .14 } }
    end
  end
  for i = -2, 2 do
    parts[#parts + 1] = kit.clay { shape = S.box(.27, .2, .01, .006):at(i * .58, 2.0, .2), color = P.indigo, cells = 48,
                                   paints = { { S.box(1, .02, 1):at(0, 1.82, 0), "white" },
                                              { S.sphere(.06):at(i * .58, 2.0, .2), i == 0 and P.lacquer or "white" } } }
  end
  return parts
end

-- A red paper lantern with black bands, hanging from a cord (its top at y = 0).
function P.lantern()
  return {
    kit.tube { path = { { 0, 0, 0 }, { 0, -.2, 0 } }, radius = .008, color = "ink" },
    kit.lathe { profile = { { 0, -.2 }, { .1, -.2 }, { .1, -.25, .01 }, { .2, -.4, .08 }, { .21, -.55, .08 }, { .18, -.72, .06 },
                            { .1, -.8, .01 }, { .1, -.84 }, { 0, -.84 } },
                color = P.lacquer, emit = .25, segments = 24, gloss = .3 },
    kit.lathe { profile = { { 0, -.19 }, { .105, -.19 }, { .105, -.26 }, { 0, -.26 } }, color = "ink", segments = 20 },
    kit.lathe { profile = { { 0, -.78 }, { .105, -.78 }, { .105, -.85 }, { 0, -.85 } }, color = "ink", segments = 20 },
    kit.tube { path = { { 0, -.85, 0 }, { 0, -1, 0 } }, radius = .01, color = "yellow" },
  }
end

-- A hanging scroll: a paper strip on a blue border, a mountain and a red sun painted on it.
function P.scroll()
  return {
    box({ 0, 0, 0 }, .5, 1.1, .01, 0, 0x8aa0c8),
    box({ 0, 0, .006 }, .4, .9, .01, 0, P.paper),
    kit.clay { shape = S.extrude({ { -.17, -.25 }, { -.04, .05 }, { .02, -.05 }, { .1, .12 }, { .18, -.25 } }, .008, .002):at(0, 0, .006),
               color = 0x6a8a7a, cells = 64 },
    kit.disc { radius = .06, height = .004, color = P.lacquer, segments = 20, place = { .08, .25, .014, rx = 90 } },
    kit.tube { path = { { -.3, .57, .01 }, { .3, .57, .01 } }, radius = .02, color = P.beam },
    kit.tube { path = { { -.3, -.57, .01 }, { .3, -.57, .01 } }, radius = .02, color = P.beam },
  }
end

-- Bamboo in a glazed pot: five green canes with their joints and a few leaves.
function P.bamboo()
  local p = {
    kit.lathe { profile = { { .15, 0 }, { .2, .08, .03 }, { .21, .3, .03 }, { .18, .34, .01 }, { 0, .33 } }, color = 0x2f5f8a,
                segments = 20, gloss = .7 },
  }
  for i, c in ipairs { { -.06, 0, 1.6 }, { .05, .04, 1.9 }, { 0, -.06, 1.3 }, { .08, -.03, 1.1 }, { -.08, .06, 1.7 } } do
    local x, z, h = c[1], c[2], c[3]
    p[#p + 1] = kit.tube { path = { { x, .3, z }, { x * 1.6, h, z * 1.6 } }, radius = .025, color = 0x7cbc4c }
    for y = .6, h - .1, .35 do
      local t = (y - .3) / (h - .3)
      p[#p + 1] = kit.lathe { profile = { { 0, -.012 }, { .03, -.012 }, { .03, .012 }, { 0, .012 } }, color = 0x5c9c3c, segments = 10,
                              place = { x + x * .6 * t, y, z + z * .6 * t } }
    end
    for j = 0, 2 do
      p[#p + 1] = kit.ball { radii = { .1, .018, .035 }, color = 0x6cc644, gloss = .3, segments = 10,
                             place = { x * 1.6 + (j - 1) * .08, h - j * .12, z * 1.6, ry = i * 70 + j * 50, rz = (j - 1) * 25 } }
    end
  end
  return p
end

-- A low table (its top at `height`, `width` square) of dark wood on four short legs, its top lacquered.
function P.lowTable(t)
  local w, h = t.width or 1.05, t.height or .36
  local p = {
    box({ 0, h - .025, 0 }, w, .05, w, .02, t.top or 0x8a4a2a, { gloss = .55 }),
    box({ 0, h - .07, 0 }, w - .1, .05, w - .1, .01, t.frame or P.beam),
  }
  for _, c in ipairs { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } } do
    p[#p + 1] = box({ c[1] * (w / 2 - .08), (h - .07) / 2, c[2] * (w / 2 - .08) }, .08, h - .07, .08, .015, t.frame or P.beam)
  end
  if t.runner then
    p[#p + 1] = box({ 0, h + .002, 0 }, w * .3, .006, w + .02, .002, t.runner)
  end
  return p
end

-- A floor chair as a model of its own, with the furniture's far level: across the room it stands
-- some 100 pixels tall (kit/furniture.lua). (A low table keeps one level: its runner, a few millimetres
-- over its top, would lose its shading to the far level's simplification.)
function P.model(parts)
  parts.far = kit.furniture.far
  return kit.model(parts)
end

-- A floor chair: a thick square cushion (its seat at y ≈ .19) on a low wooden frame with a back, facing +z.
function P.floorChair(t)
  local c = t.color or P.lacquer
  return {
    box({ 0, .05, 0 }, .44, .1, .44, .03, t.wood or P.cedar),
    kit.clay { shape = S.box(.21, .045, .21, .04):at(0, .145, .01), color = c, cells = 40, gloss = .2,
               paints = { { S.sphere(.025):at(0, .19, .01), t.tuft or "yellow" } } },
    kit.clay { shape = S.box(.2, .15, .025, .02):place { 0, .3, -.2, rx = -12 }, color = t.wood or P.cedar, cells = 40 },
  }
end

return P
