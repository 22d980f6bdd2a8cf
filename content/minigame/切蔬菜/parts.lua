-- Swipe cut's clay pieces, in metres (thrown across a view thirteen metres tall, so each vegetable is
-- about a metre and a half): six vegetables centred on their origin, the pumpkin in six parts (drawn at a
-- tenth of its size; the game scales it up), a slash mark, and the kitchen wall behind.
local kit = require "kit"
local S = kit.shape

local P = {}

function P.eggplant()
  local body = S.union(.2, S.ellipsoid(.42, .5, .42):at(0, -.25, 0), S.ellipsoid(.28, .4, .28):at(0, .3, 0))
  return {
    kit.clay { shape = body, color = 0x7b3fa0, gloss = .8, cells = 48,
               paints = { { S.sphere(.14):at(-.18, -.1, .3), 0xb07ad0, soft = .1 } } },
    kit.clay { shape = S.union(.05, S.ellipsoid(.3, .1, .3):at(0, .62, 0), S.capsule({ 0, .6, 0 }, { .05, .85, 0 }, .07, .05)),
               color = 0x4c9a34, cells = 32 },
  }
end

function P.potato()
  return { kit.clay { shape = S.ellipsoid(.6, .45, .45):noise(3, .05), color = 0xd8a860, gloss = .2, cells = 48,
                      paints = { { S.sphere(.05):at(.25, .15, .38) + S.sphere(.04):at(-.3, -.1, .36) + S.sphere(.04):at(0, .3, .3),
                                   0x9a6a34 } } } }
end

function P.corn()
  local kernels = {}
  for row = 0, 7 do
    for i = 0, 9 do
      local a = i / 10 * math.pi * 2 + row * .3
      kernels[#kernels + 1] = S.sphere(.09):at(.26 * math.cos(a), -.55 + row * .15, .26 * math.sin(a))
    end
  end
  return {
    kit.clay { shape = S.union(.04, S.capsule({ 0, -.6, 0 }, { 0, .55, 0 }, .25, .18), table.unpack(kernels)),
               color = 0xffd23a, gloss = .5, cells = 64 },
    kit.clay { shape = S.union(.05, S.ellipsoid(.14, .5, .06):place { .22, -.45, 0, rz = -15 },
                               S.ellipsoid(.14, .5, .06):place { -.22, -.45, .05, rz = 15 }), color = 0x6cc644, cells = 40 },
  }
end

function P.carrot()
  return {
    kit.clay { shape = S.capsule({ 0, .35, 0 }, { 0, -.7, 0 }, .26, .05), color = 0xff7a1c, gloss = .4, cells = 48,
               paints = { { S.box(.4, .015, .4):at(0, 0, 0) + S.box(.4, .015, .4):at(0, -.3, 0), 0xe05a10, soft = .02 } } },
    kit.clay { shape = S.union(.05, S.worm { { 0, .5, 0, .06 }, { -.15, .8, 0, .05 }, { -.2, 1, 0, .03 } },
                               S.worm { { 0, .5, 0, .06 }, { .1, .85, .05, .05 }, { .15, 1.05, .05, .03 } }),
               color = 0x4cb03c, cells = 40 },
  }
end

function P.cabbage()
  local leaves = {}
  for i = 0, 5 do
    local a = i / 6 * math.pi * 2
    leaves[#leaves + 1] = S.ellipsoid(.4, .5, .2):place { .22 * math.cos(a), -.05, .22 * math.sin(a), ry = -math.deg(a) + 90 }
  end
  return {
    kit.clay { shape = S.union(.1, S.sphere(.45), table.unpack(leaves)), color = 0xa8dc6a, gloss = .3, cells = 56,
               paints = { { S.sphere(.3):at(0, .35, 0), 0xe0f4b0, soft = .15 } } },
  }
end

function P.tomato()
  return {
    kit.clay { shape = S.ellipsoid(.5, .42, .5):ripple(6, .03, .4), color = 0xf23526, gloss = .8, cells = 48,
               paints = { { S.sphere(.15):at(-.2, .15, .35), 0xff8a70, soft = .1 } } },
    kit.clay { shape = S.union(.03, S.ellipsoid(.22, .04, .08):at(0, .42, 0), S.ellipsoid(.08, .04, .22):at(0, .42, 0),
                               S.capsule({ 0, .42, 0 }, { 0, .55, 0 }, .04, .03)), color = 0x3f9a2a, cells = 32 },
  }
end

-- One of the pumpkin's six parts: a lobe of its round, the first with the stalk.
function P.pumpkinPart(i)
  local a = (i - 1) / 6 * math.pi * 2
  local lobe = S.ellipsoid(.055, .08, .06):place { .055 * math.cos(a), 0, .055 * math.sin(a), ry = -math.deg(a) }
  local parts = { kit.clay { shape = lobe, color = 0xff8c1a, gloss = .45, cells = 32,
                             paints = { { S.sphere(.02):at(.07 * math.cos(a), .03, .07 * math.sin(a)), 0xffb050, soft = .02 } } } }
  if i == 1 then
    parts[#parts + 1] = kit.clay { shape = S.worm { { 0, .06, 0, .015 }, { .01, .1, 0, .012 }, { .025, .12, 0, .01 } },
                                   color = 0x6a8a2a, cells = 20 }
  end
  return parts
end

-- The pumpkin slash: a long thin bright stroke.
function P.slash()
  return { kit.box { size = { 8, .22, .06 }, round = .03, color = 0xfffbe0, emit = 1 } }
end

-- The kitchen wall behind: cream tiles over a wooden counter, a shelf with jars.
function P.wall()
  local parts = { kit.box { size = { 46, 20, .1 }, step = 4, color = 0xfff1d6, place = { 0, 4, 0 } } }
  for row = 0, 7 do
    for col = -12, 12 do
      if (row + col) % 2 == 0 then
        parts[#parts + 1] = kit.box { size = { 1.7, 1.7, .04 }, step = 2, color = 0xffe2b4, place = { col * 1.8 + .9, -3.6 + row * 1.8, .07 } }
      end
    end
  end
  for _, p in ipairs {
    kit.box { size = { 46, 2.2, 1.6 }, step = 2, color = 0xc98a4e, round = .1, place = { 0, -6.6, .8 } },
    kit.box { size = { 46, .3, 1.8 }, step = 2, color = 0xe9a85c, round = .1, place = { 0, -5.4, .9 } },
  } do parts[#parts + 1] = p end
  return parts
end

return P
