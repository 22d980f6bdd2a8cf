-- Catch fruit's clay pieces, in metres: five fruits a child tells apart at a glance as they fall (each
-- about 0.3 across, centred on its own origin), two stones, and the orchard they fall in: a meadow with
-- a fence, fruit trees and hills behind.
local kit = require "kit"
local S = kit.shape

local P = {}

-- A round red apple with a dimple, a stalk and a leaf.
function P.apple()
  local body = S.sphere(.16):at(0, 0, 0):cut(S.sphere(.05):at(0, .17, 0), .04):cut(S.sphere(.04):at(0, -.17, 0), .03)
  return {
    kit.clay { shape = body, color = 0xe8322a, gloss = .7, cells = 48,
               paints = { { S.sphere(.06):at(-.07, .07, .12), 0xff8a70, soft = .06 } } },
    kit.clay { shape = S.worm { { 0, .1, 0, .016 }, { .015, .19, 0, .014 }, { .04, .24, 0, .012 } }, color = 0x7a4a24, cells = 24 },
    kit.clay { shape = S.ellipsoid(.07, .018, .035):place { .07, .22, 0, rz = 25 }, color = "leaf", cells = 24 },
  }
end

-- A curved yellow banana with brown tips.
function P.banana()
  local arc = S.worm { { -.2, .06, 0, .025 }, { -.12, -.03, 0, .06 }, { 0, -.07, 0, .07 }, { .12, -.03, 0, .06 }, { .2, .07, 0, .03 } }
  return {
    kit.clay { shape = arc, color = 0xffd23c, gloss = .5, cells = 56,
               paints = { { S.sphere(.04):at(-.2, .06, 0), 0x6a4a22 }, { S.sphere(.035):at(.2, .07, 0), 0x8a6a2a } } },
    kit.clay { shape = S.worm { { .2, .07, 0, .02 }, { .23, .12, 0, .018 } }, color = 0x8a6a2a, cells = 20 },
  }
end

-- A bumpy orange with its little green star.
function P.orange()
  return {
    kit.clay { shape = S.sphere(.155):noise(40, .003), color = 0xff9420, gloss = .45, cells = 48,
               paints = { { S.sphere(.05):at(-.07, .07, .11), 0xffc070, soft = .06 } } },
    kit.clay { shape = S.ellipsoid(.04, .015, .04):at(0, .15, 0), color = "leaf", cells = 20 },
  }
end

-- A bunch of purple grapes on a stalk.
function P.grapes()
  local berries = {}
  local rows = { { .14, 3, .09 }, { .05, 4, .085 }, { -.04, 3, .07 }, { -.12, 2, .05 }, { -.18, 1, 0 } }
  for _, row in ipairs(rows) do
    for i = 1, row[2] do
      local a = (i - 1) / row[2] * math.pi * 2 + row[1] * 3
      berries[#berries + 1] = S.sphere(.055):at(row[3] * math.cos(a), row[1], row[3] * math.sin(a))
    end
  end
  return {
    kit.clay { shape = S.union(.01, table.unpack(berries)), color = 0x8a3cb8, gloss = .75, cells = 56 },
    kit.clay { shape = S.worm { { 0, .15, 0, .015 }, { .01, .24, 0, .013 }, { .05, .27, 0, .01 } }, color = 0x6a8a2a, cells = 20 },
    kit.clay { shape = S.ellipsoid(.08, .015, .045):place { -.06, .24, 0, rz = -20 }, color = "leaf", cells = 24 },
  }
end

-- A strawberry, its point down, with yellow seeds and a green crown.
function P.strawberry()
  local body = S.union(.08, S.sphere(.13):at(0, .03, 0), S.capsule({ 0, .02, 0 }, { 0, -.14, 0 }, .1, .03))
  local seeds = {}
  for i = 0, 13 do
    local a = i * 2.4
    local y = .08 - (i % 5) * .05
    local r = .13 - (i % 5) * .018
    seeds[#seeds + 1] = S.sphere(.013):at(r * math.cos(a), y, r * math.sin(a))
  end
  return {
    kit.clay { shape = body, color = 0xee2f44, gloss = .6, cells = 48,
               paints = { { S.union(0, table.unpack(seeds)), 0xffe27a } } },
    kit.clay { shape = S.union(.02, S.ellipsoid(.11, .02, .05):place { 0, .14, 0, ry = 0 },
                               S.ellipsoid(.11, .02, .05):place { 0, .14, 0, ry = 60 },
                               S.ellipsoid(.11, .02, .05):place { 0, .14, 0, ry = 120 },
                               S.capsule({ 0, .14, 0 }, { 0, .2, 0 }, .015, .012)), color = "leaf", cells = 32 },
  }
end

-- A grey lumpy stone, and a flatter brown one.
function P.stone(kind)
  if kind == 1 then
    return { kit.clay { shape = S.ellipsoid(.17, .13, .15):noise(9, .025), color = 0x8a8f98, gloss = .2, cells = 40,
                        paints = { { S.sphere(.06):at(-.06, .07, .1), 0xb0b6c0, soft = .05 } } } }
  end
  return { kit.clay { shape = S.ellipsoid(.19, .1, .14):place { 0, 0, 0, rz = 15 }:noise(7, .03), color = 0x8c7060, gloss = .2,
                      cells = 40, paints = { { S.sphere(.05):at(.07, .05, .1), 0xb09888, soft = .05 } } } }
end

-- The orchard: a meadow in front of a fence, three fruit trees and green hills far behind.
function P.meadow()
  return {
    kit.clay { shape = S.box(9, .2, 3, .15):at(0, -.2, 0):noise(3, .02), color = 0x7ccf52, gloss = .1, cells = 96,
               paints = { { S.box(9, .3, .3, .1):at(0, -.1, -.4), 0x9be070, soft = .2 } } },
  }
end

function P.fence()
  -- Two halves, each fine enough for its thin rails.
  local function half(side)
    local posts = kit.many(0, 11, function(i) return S.box(.06, .3, .04, .02):at(side * (i - .5) * .7, .3, 0) end)
    local rails = S.box(3.7, .05, .035, .02):at(side * 3.65, .42, .03) + S.box(3.7, .05, .035, .02):at(side * 3.65, .22, .03)
    return kit.clay { shape = posts + rails, color = 0xfff4e0, gloss = .2, cells = 160 }
  end
  return { half(1), half(-1) }
end

function P.tree(fruit)
  local canopy = S.union(.15, S.sphere(.7):at(0, 1.7, 0), S.sphere(.55):at(-.55, 1.45, .05), S.sphere(.55):at(.55, 1.5, 0),
                         S.sphere(.5):at(0, 2.2, 0))
  local dots = {}
  for i = 0, 8 do
    local a = i * 2.1
    dots[#dots + 1] = S.sphere(.09):at(.72 * math.cos(a), 1.55 + .35 * math.sin(i * 1.3), .5 + .1 * math.sin(a))
  end
  return {
    kit.clay { shape = S.union(.1, S.capsule({ 0, 0, 0 }, { 0, 1.3, 0 }, .14, .1), S.capsule({ 0, 1, 0 }, { .3, 1.4, 0 }, .07, .05)),
               color = 0x9a6234, cells = 40 },
    kit.clay { shape = canopy, color = 0x4cb03c, gloss = .15, cells = 72 },
    kit.clay { shape = S.union(0, table.unpack(dots)), color = fruit, gloss = .6, cells = 48 },
  }
end

function P.hills()
  return {
    kit.clay { shape = S.union(.6, S.ellipsoid(4, 1.6, 1):at(-3, 0, 0), S.ellipsoid(4.5, 2.1, 1):at(3.5, 0, -.5),
                               S.ellipsoid(3, 1.2, 1):at(0, 0, .5)), color = 0x9ad86c, gloss = .05, cells = 96 },
  }
end

return P
