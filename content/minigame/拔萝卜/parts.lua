-- Pull radishes' clay pieces, in metres (the garden is seen from far away, so everything is big and
-- bold): a plump radish with its leaves, a round bomb with its fuse, a hole in the soil, the basket, and
-- the garden bed with its fence.
local kit = require "kit"
local S = kit.shape

local P = {}

-- A radish 0.95 high, standing in its hole with its root end down at y = 0.
function P.radish()
  local body = S.union(.12,
    S.ellipsoid(.3, .26, .3):at(0, .3, 0),
    S.capsule({ 0, .34, 0 }, { 0, .02, 0 }, .07, .22))
  local leaf = function(a, h)
    local r = math.rad(a)
    return S.worm { { 0, .5, 0, .05 }, { .12 * math.cos(r), .5 + h * .5, .12 * math.sin(r), .065 },
                    { .24 * math.cos(r), .5 + h, .24 * math.sin(r), .03 } }
  end
  local blush = S.sphere(.07):at(.2, .3, .22) + S.sphere(.07):at(-.2, .3, .22)
  return {
    kit.clay { shape = body, color = 0xfff4ec, gloss = .5, cells = 64,
               paints = { { S.half({ 0, -1, 0 }, -.46), 0xff7fa0, soft = .08 }, { blush, "pink", soft = .03 } } },
    kit.clay { shape = S.union(.04, leaf(80, .42), leaf(200, .36), leaf(320, .4), leaf(20, .3)), color = "green", gloss = .35, cells = 56 },
  }
end

-- A bomb 0.62 across with a curled fuse and a spark, its foot at y = 0.
function P.bomb()
  return {
    kit.clay { shape = S.sphere(.31):at(0, .32, 0), color = 0x3d3450, gloss = .7, cells = 56,
               paints = { { S.sphere(.08):at(-.12, .5, .22), 0x8c84a8, soft = .05 } } },
    kit.clay { shape = S.cylinder(.08, .05, .02):at(0, .63, 0), color = 0x6c6480, cells = 32 },
    kit.clay { shape = S.worm { { 0, .66, 0, .025 }, { .06, .76, 0, .022 }, { .02, .84, .05, .02 } }, color = "wood", cells = 32 },
    kit.clay { shape = S.sphere(.06):at(.02, .87, .05), color = "yellow", gloss = .2, cells = 24 },
  }
end

-- A hole dug in the soil: a ring of heaped earth round a dark pit, 0.9 across, flush with y = 0.
function P.hole()
  return {
    kit.clay { shape = S.torus(.4, .11):at(0, .02, 0):noise(7, .015), color = 0xb8743e, gloss = .15, cells = 56 },
    -- The dark floor stands above the bed's bumps under it, so none of the bed shows through as a wedge.
    kit.disc { radius = .36, height = .02, color = 0x5a3420, round = .01, place = { 0, .035, 0 } },
  }
end

-- The basket on the bed's edge: a woven lathe with a handle, 1.2 across.
function P.basket()
  local weave = kit.many(0, 4, function(i) return S.torus(.56 - i * .02, .035):at(0, .1 + i * .11, 0) end)
  return {
    kit.lathe { profile = { { 0, 0 }, { .5, 0, .05 }, { .62, .55, .04 }, { .56, .55, .02 }, { .45, .06, .02 }, { 0, .06 } },
                color = "wood", gloss = .2, segments = 28 },
    kit.clay { shape = weave, color = "darkWood", cells = 40 },
    kit.clay { shape = S.torus(.58, .045):place { 0, .55, 0, rx = 90 }:clip(S.half({ 0, -1, 0 }, -.55), .02), color = "darkWood", cells = 56 },
  }
end

-- The garden bed: a soft brown mound 9 x 7 with a green border of grass.
function P.bed()
  return {
    kit.clay { shape = S.box(4.6, .25, 3.6, .22):at(0, -.12, 0):noise(5, .03), color = 0x9a5a2c, gloss = .1, cells = 88 },
    kit.clay { shape = S.box(5.2, .16, 4.2, .16):at(0, -.3, 0), color = 0x6cc644, gloss = .1, cells = 64 },
  }
end

-- The meadow round the bed, wide enough to fill a 21:9 screen, with a fence and a few bushes.
-- The fence is a piece a post and a piece a span of rails: the mesher's grid is laid across a piece's
-- longest side, and one over the whole fence was coarser than a post, so only slivers of it came out.
local function fence()
  local pieces = {}
  for i = 0, 12 do
    local x = -9 + i * 1.5
    pieces[#pieces + 1] = kit.clay { shape = S.box(.08, .45, .08, .05):at(x, .35, -10), color = "wood", cells = 24 }
    if i < 12 then
      local rails = S.box(.75, .05, .04, .03):at(x + .75, .55, -10) + S.box(.75, .05, .04, .03):at(x + .75, .3, -10)
      pieces[#pieces + 1] = kit.clay { shape = rails, color = "wood", cells = 48 }
    end
  end
  return pieces
end

function P.meadow()
  local bushes = S.union(.2,
    S.sphere(.8):at(-7.5, .3, -4.5), S.sphere(.6):at(-6.6, .2, -4.8), S.sphere(.7):at(7.4, .3, -4.2),
    S.sphere(.55):at(6.6, .2, -4.9), S.sphere(.65):at(-8, .2, 2.5), S.sphere(.7):at(8.2, .2, 2),
    S.sphere(.9):at(-3, .3, -13), S.sphere(.7):at(-1.8, .2, -13.4), S.sphere(.8):at(2.5, .3, -12.8), S.sphere(.6):at(3.6, .2, -13.5))
  return {
    kit.clay { shape = S.box(16, .2, 19, .2):at(0, -.5, -3), color = 0x8fd45a, gloss = .05, cells = 72 },
    kit.clay { shape = bushes, color = 0x4fae3c, gloss = .2, cells = 72 },
    fence(),
  }
end

-- Flowers, grass tufts and stepping stones on the meadow beside the bed: clumps of three five-petalled
-- flowers on short stems (pink, white or orange), darker tufts of grass, and a path of flat stones
-- coming up to the bed's front edge.
local PETALS = { "pink", "white", 0xffb347 }

local function clump(color)
  local stems, centres, petals = {}, {}, {}
  for k = 0, 2 do
    local x, z = ({ 0, .8, -.7 })[k + 1], ({ 0, .6, .7 })[k + 1]
    local y = .5 + .15 * k
    stems[#stems + 1] = S.capsule({ x, -.3, z }, { x, y, z }, .07, .06)
    centres[#centres + 1] = S.sphere(.14):at(x, y + .06, z)
    for n = 0, 4 do
      local a = n * 2 * math.pi / 5 + k
      petals[#petals + 1] = S.ellipsoid(.22, .07, .15):place { x + math.cos(a) * .24, y, z + math.sin(a) * .24, ry = -math.deg(a) }
    end
  end
  return {
    kit.clay { shape = S.union(0, stems), color = 0x3f9a34, cells = 48 },
    kit.clay { shape = S.union(0, centres), color = "yellow", cells = 48 },
    kit.clay { shape = S.union(.02, petals), color = color, gloss = .3, cells = 56 },
  }
end

function P.flowers()
  local spots = {
    { -6.2, -7.5 }, { -7.0, -6.2 }, { -6.0, -1.8 }, { -6.8, .2 }, { -9.2, -3.2 }, { 6.3, -7.8 }, { 7.1, -6.4 },
    { 6.1, -2.6 }, { 9.0, -.6 }, { 6.9, 1.2 }, { -3.2, 1.6 }, { -4.6, 2.4 }, { 2.0, 2.2 }, { -8.4, 3.6 }, { 8.6, 3.4 },
  }
  local parts = {}
  for i, p in ipairs(spots) do parts[#parts + 1] = kit.place({ p[1], 0, p[2], ry = i * 37 }, clump(PETALS[i % 3 + 1])) end
  for i = 0, 15 do
    local a, r = i * 2.39, 6 + (i % 4) * .9
    local tuft = S.union(.03, S.ellipsoid(.12, .45, .12):place { -.16, -.2, 0, rz = 18 }, S.ellipsoid(.12, .55, .12):at(0, -.15, 0),
                         S.ellipsoid(.12, .4, .12):place { .16, -.2, 0, rz = -18 })
    parts[#parts + 1] = kit.clay { shape = tuft, color = 0x5cb43e, cells = 32,
                                   place = { math.cos(a) * r, 0, -3 + math.sin(a) * r * .8, ry = i * 41 } }
  end
  parts[#parts + 1] = kit.clay { shape = kit.many(0, 5, function(i)
    return S.ellipsoid(.45, .08, .34):place { -.9 + (i % 2) * .7, -.32, 4.8 - i * 1.05, ry = i * 23 }
  end), color = 0xc9c2b6, gloss = .2, cells = 64 }
  return parts
end

return P
