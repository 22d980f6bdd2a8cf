-- The sandwich game's clay pieces, in metres, each ingredient about 0.13 across lying flat on its own
-- origin: three breads (white, green and a triangle), cucumber, tomato, shredded cabbage, two cheeses,
-- sausage and bacon, each told apart at a glance and thick enough to stack; the grid's little tray; and
-- the order bubble (in the bubble camera's units, a unit wide).
local kit = require "kit"
local S = kit.shape

local P = {}

P.BREAD_HALF, P.FILLING_HALF = .016, .01

local function slice(crumb, crust, shape, inner)
  return {
    kit.clay { shape = shape, color = crust, gloss = .25, cells = 48 },
    kit.clay { shape = inner, color = crumb, gloss = .15, cells = 48 },
  }
end

local function square(h, s) return S.box(s, h, s, .012):at(0, h, 0) end

function P.whiteBread()
  return slice(0xfff3d6, 0xe9a85c, square(P.BREAD_HALF, .064), square(P.BREAD_HALF + .001, .054))
end

function P.greenBread()
  return slice(0xc8e89a, 0x8aa84a, square(P.BREAD_HALF, .064), square(P.BREAD_HALF + .001, .054))
end

-- Half a square, cut corner to corner.
function P.triangleBread()
  local cut = S.box(.1, .05, .1):place { .07, 0, .07, ry = 45 }
  local outer = square(P.BREAD_HALF, .064):cut(cut, 0)
  local inner = square(P.BREAD_HALF + .001, .053):cut(S.box(.1, .05, .1):place { .062, 0, .062, ry = 45 }, 0)
  return slice(0xfff3d6, 0xe9a85c, outer, inner)
end

-- Round slices laid side by side: each a rim and a lighter heart.
local function rounds(spots, r, h, rim, heart, seeds)
  local outer, inner, dots = {}, {}, {}
  for _, p in ipairs(spots) do
    outer[#outer + 1] = S.cylinder(r, h, .003):at(p[1], h, p[2])
    inner[#inner + 1] = S.cylinder(r * .78, h + .001, .002):at(p[1], h, p[2])
    if seeds then
      for k = 0, 5 do
        local a = k * math.pi / 3
        dots[#dots + 1] = S.sphere(.004):at(p[1] + math.cos(a) * r * .4, 2 * h, p[2] + math.sin(a) * r * .4)
      end
    end
  end
  local parts = {
    kit.clay { shape = S.union(0, table.unpack(outer)), color = rim, gloss = .5, cells = 64 },
    kit.clay { shape = S.union(0, table.unpack(inner)), color = heart, gloss = .5, cells = 64,
               paints = seeds and { { S.union(0, table.unpack(dots)), seeds } } or nil },
  }
  return parts
end

local FOUR = { { -.032, -.032 }, { .032, -.032 }, { -.032, .032 }, { .032, .032 } }
local THREE = { { -.035, -.02 }, { .035, -.02 }, { 0, .035 } }

function P.cucumber() return rounds(FOUR, .034, P.FILLING_HALF, 0x3f8a2e, 0xd8f0a8, 0xb8d880) end
function P.tomato() return rounds(THREE, .042, P.FILLING_HALF, 0xe8322a, 0xff7a5a, 0xffd2a0) end
function P.sausage() return rounds(FOUR, .032, P.FILLING_HALF, 0xb83a3a, 0xf07a7a, 0xffd2d2) end

-- Shredded cabbage: a loose pad of pale green strands.
function P.cabbage()
  local strands = {}
  for i = 0, 13 do
    local a = i * 1.3
    local x, z = math.cos(a) * (.01 + (i % 4) * .013), math.sin(a) * (.01 + (i % 5) * .011)
    strands[#strands + 1] = S.capsule({ x - .04, .008 + (i % 3) * .004, z - .01 }, { x + .04, .008 + (i % 2) * .005, z + .012 }, .006, .006)
  end
  return { kit.clay { shape = S.union(.004, table.unpack(strands)), color = 0xb8e87a, gloss = .4, cells = 64 } }
end

local function cheese(color, holes)
  local slab = S.box(.06, P.FILLING_HALF * .8, .06, .004):at(0, P.FILLING_HALF * .8, 0)
  if holes then
    for _, p in ipairs { { -.025, -.02, .011 }, { .02, .025, .008 }, { .028, -.028, .007 }, { -.01, .03, .006 } } do
      slab = slab:cut(S.sphere(p[3]):at(p[1], 2 * P.FILLING_HALF * .8, p[2]), .002)
    end
  end
  return { kit.clay { shape = slab, color = color, gloss = .4, cells = 56 } }
end

function P.yellowCheese() return cheese(0xffc83a, true) end
function P.pinkCheese() return cheese(0xff9aa8, false) end

-- Bacon: two wavy strips, pink with white fat.
function P.bacon()
  local strips = {}
  for _, z in ipairs { -.024, .024 } do
    strips[#strips + 1] = S.worm { { -.065, .008, z, .012 }, { -.03, .014, z + .006, .014 }, { 0, .008, z - .004, .014 },
                                   { .03, .014, z + .006, .014 }, { .065, .008, z, .012 } }
  end
  return {
    kit.clay { shape = S.union(.004, table.unpack(strips)), color = 0xf07a7a, gloss = .35, cells = 64,
               paints = { { S.box(.08, .03, .004):at(0, .01, -.024) + S.box(.08, .03, .004):at(0, .01, .024), 0xfff0e6, soft = .002 } } },
  }
end

-- A cell of the grid: a little wooden tray.
function P.tray()
  return {
    kit.clay { shape = S.box(.078, .006, .078, .005):at(0, .006, 0), color = 0xf5c98a, gloss = .3, cells = 48,
               paints = { { S.box(.07, .02, .07):at(0, .012, 0), 0xe9a85c, soft = .003 } } },
  }
end

-- The order bubble: a round white cloud with a soft blue rim and a little tail, facing -z.
function P.bubble()
  return {
    kit.clay { shape = S.union(.05, S.cylinder(1, .04, .03):place { 0, 0, 0, rx = 90 },
                               S.capsule({ .45, -.8, 0 }, { .7, -1.2, 0 }, .16, .05)),
               color = 0x8fc8f0, gloss = .2, emit = .5, cells = 96 },
    kit.clay { shape = S.union(.05, S.cylinder(.93, .05, .03):place { 0, 0, -.01, rx = 90 },
                               S.capsule({ .45, -.76, -.01 }, { .66, -1.12, -.01 }, .11, .03)),
               color = 0xfffaf2, gloss = .2, emit = 1, cells = 96 },
  }
end

return P
