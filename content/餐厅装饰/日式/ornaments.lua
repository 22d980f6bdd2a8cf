-- The inn's ten ornaments, "日式装饰1" to "日式装饰10", drawn from the kit's shapes in wood, paper, lacquer
-- and stone. Each stands on y = 0 facing +z, centred on its slot; a two-slot piece is centred between its
-- two slots and a three-slot piece on the middle one, so `wide` is about 0.6 a slot.
local kit = require "kit.base"
local S = kit.shape

local O = {}

local wood, dark, paper, lacquer, stone = 0xc98a4a, 0x5a3a26, 0xfff4dc, 0xc8302a, 0xa8a196

local function box(at, w, h, d, color, round, t)
  t = t or {}
  return kit.box { size = { w, h, d }, round = round or .02, color = color, gloss = t.gloss, emit = t.emit, place = at }
end
local function ball(at, rx, ry, rz, color, gloss)
  return kit.ball { radii = { rx, ry or rx, rz or rx }, color = color, gloss = gloss, segments = 14, place = at }
end

-- 1: a beckoning cat, white with a red collar and a gold bell, one paw raised, on a red cushion.
O["日式装饰1"] = function()
  return {
    box({ 0, .05, 0 }, .42, .1, .36, lacquer, .04),
    ball({ 0, .3, 0 }, .17, .2, .15, "white", .3),
    ball({ 0, .56, .01 }, .16, .14, .14, "white", .3),
    kit.clay { shape = S.extrude({ { -.05, 0 }, { .05, 0 }, { 0, .09 } }, .02, .01):at(-.09, .66, 0), color = "white", cells = 20 },
    kit.clay { shape = S.extrude({ { -.05, 0 }, { .05, 0 }, { 0, .09 } }, .02, .01):at(.09, .66, 0), color = "white", cells = 20 },
    ball({ -.06, .58, .13 }, .022, .03, .01, "ink"), ball({ .06, .58, .13 }, .022, .03, .01, "ink"),
    ball({ 0, .54, .14 }, .02, .014, .01, "pink"),
    kit.tube { path = { { -.15, .42, .06 }, { 0, .39, .15 }, { .15, .42, .06 } }, radius = .02, color = lacquer, smooth = true },
    ball({ 0, .37, .15 }, .035, .035, .035, "yellow", .9),
    kit.tube { path = { { .13, .38, .05 }, { .2, .55, .06 }, { .19, .66, .07 } }, radius = .045, color = "white", smooth = true },
    ball({ -.08, .26, .12 }, .05, .04, .05, "yellow", .6),
  }
end

-- 2: a bonsai pine in a shallow blue pot on a low stand.
O["日式装饰2"] = function()
  local p = {
    box({ 0, .08, 0 }, .5, .06, .34, dark, .02),
    box({ -.2, .03, 0 }, .05, .06, .3, dark, .01), box({ .2, .03, 0 }, .05, .06, .3, dark, .01),
    kit.lathe { profile = { { .14, .11 }, { .2, .11, .01 }, { .21, .2, .01 }, { 0, .2 } }, color = 0x3f6fb0, segments = 18, gloss = .6 },
    kit.tube { path = { { 0, .2, 0 }, { .06, .32, 0 }, { -.06, .44, .02 }, { .04, .56, 0 } }, radius = .025, color = 0x6a4434, smooth = true },
  }
  for _, c in ipairs { { -.1, .42, .16 }, { .12, .36, .14 }, { .02, .58, .12 }, { -.04, .5, .1 } } do
    p[#p + 1] = kit.clay { shape = S.ellipsoid(c[3], .045, c[3] * .8):noise(20, .008):at(c[1], c[2], 0), color = 0x3f8a4c,
                           gloss = .2, cells = 24 }
  end
  return p
end

-- 3: a paper floor lantern in a dark wooden frame, glowing.
O["日式装饰3"] = function()
  local p = { box({ 0, .04, 0 }, .34, .08, .34, dark, .02), box({ 0, .42, 0 }, .28, .62, .28, paper, .01, { emit = .55 }) }
  for _, x in ipairs { -.14, .14 } do
    for _, z in ipairs { -.14, .14 } do p[#p + 1] = box({ x, .45, z }, .03, .82, .03, dark, .008) end
  end
  for _, y in ipairs { .12, .73 } do p[#p + 1] = box({ 0, y, 0 }, .32, .03, .32, dark, .008) end
  p[#p + 1] = box({ 0, .87, 0 }, .38, .04, .38, dark, .01)
  return p
end

-- 4: a folding screen of four gold panels with a red sun and a blue wave, three slots wide.
O["日式装饰4"] = function()
  local p = {}
  for i = 0, 3 do
    local x = -.66 + i * .44
    p[#p + 1] = kit.place({ x, 0, 0, ry = (i % 2 == 0) and 14 or -14 }, {
      box({ 0, .62, 0 }, .44, 1.16, .04, dark, .01),
      box({ 0, .62, .015 }, .38, 1.08, .02, 0xf0c860, .01, { gloss = .7 }),
    })
  end
  p[#p + 1] = ball({ -.4, .92, .05 }, .13, .13, .01, lacquer)
  for i = 0, 5 do
    p[#p + 1] = kit.tube { path = { { -.8 + i * .28, .3, .06 }, { -.66 + i * .28, .38, .06 }, { -.52 + i * .28, .3, .06 } },
                           radius = .025, color = 0x3f6fb0, smooth = true }
  end
  return p
end

-- 5: a festival drum on its wooden stand, its heads pale with black tacks, two slots wide.
O["日式装饰5"] = function()
  local drum = kit.place({ 0, .62, 0, rz = 90 }, {
    kit.lathe { profile = { { 0, -.3 }, { .3, -.3, .02 }, { .36, 0, .02 }, { .3, .3, .02 }, { 0, .3 } }, color = 0x9a4a2a, segments = 24, gloss = .5 },
    kit.lathe { profile = { { 0, -.305 }, { .28, -.305 }, { .28, -.3 }, { 0, -.3 } }, color = 0xf4e8cc, segments = 24 },
    kit.lathe { profile = { { 0, .3 }, { .28, .3 }, { .28, .305 }, { 0, .305 } }, color = 0xf4e8cc, segments = 24 },
  })
  local p = { drum, box({ 0, .05, 0 }, .9, .1, .4, dark, .02) }
  for _, x in ipairs { -.36, .36 } do p[#p + 1] = box({ x, .35, 0 }, .08, .6, .08, dark, .02) end
  p[#p + 1] = kit.clay { shape = S.union(.02, S.sphere(.06):at(.15, .62, .31), S.sphere(.05):at(.23, .65, .31)), color = lacquer, cells = 20 }
  p[#p + 1] = kit.tube { path = { { .45, .2, .15 }, { .5, .7, .2 } }, radius = .02, color = wood }
  return p
end

-- 6: a flower arrangement: a tall black vase, a twisting branch and pink camellias.
O["日式装饰6"] = function()
  local p = {
    kit.lathe { profile = { { .1, 0 }, { .14, .1, .03 }, { .09, .42, .03 }, { .11, .5 }, { 0, .5 } }, color = "ink", segments = 18, gloss = .8 },
    kit.tube { path = { { 0, .48, 0 }, { -.12, .8, 0 }, { .05, 1.05, .02 }, { .2, 1.15, 0 } }, radius = .014, color = 0x6a4434, smooth = true },
    kit.tube { path = { { 0, .48, 0 }, { .1, .7, .03 }, { .18, .78, .05 } }, radius = .012, color = 0x4cb03c, smooth = true },
  }
  for _, f in ipairs { { -.12, .8, 0 }, { .05, 1.05, .02 }, { .2, 1.15, 0 }, { .18, .78, .05 } } do
    p[#p + 1] = ball({ f[1], f[2], f[3] + .03 }, .06, .05, .04, 0xf27a9a, .3)
    p[#p + 1] = ball({ f[1], f[2], f[3] + .07 }, .02, .02, .01, "yellow")
  end
  return p
end

-- 7: a red wishing doll, round and heavy-bottomed, with its big white face and fierce brows.
O["日式装饰7"] = function()
  return {
    box({ 0, .03, 0 }, .34, .06, .34, dark, .02),
    ball({ 0, .28, 0 }, .22, .24, .2, lacquer, .6),
    ball({ 0, .34, .13 }, .14, .12, .08, 0xfff0dc, .4),
    ball({ -.05, .36, .2 }, .03, .03, .01, "ink"), ball({ .05, .36, .2 }, .01, .01, .01, "white"),
    kit.tube { path = { { -.1, .41, .2 }, { -.04, .44, .21 } }, radius = .012, color = "ink" },
    kit.tube { path = { { .04, .44, .21 }, { .1, .41, .2 } }, radius = .012, color = "ink" },
    kit.tube { path = { { -.13, .16, .17 }, { 0, .12, .2 }, { .13, .16, .17 } }, radius = .015, color = "yellow", smooth = true },
  }
end

-- 8: a stone water basin fed by a bamboo pipe, with river stones round it, two slots wide.
O["日式装饰8"] = function()
  local p = {
    kit.lathe { profile = { { 0, 0 }, { .3, 0, .04 }, { .3, .3, .04 }, { .22, .3 }, { .2, .24 }, { 0, .24 } }, color = stone, segments = 20,
                place = { -.1, 0, 0 } },
    kit.lathe { profile = { { 0, .25 }, { .2, .25 }, { .2, .26 }, { 0, .26 } }, color = 0x6ab8e0, segments = 20, emit = .2, gloss = .9,
                place = { -.1, 0, 0 } },
    kit.tube { path = { { .42, 0, -.05 }, { .42, .62, -.05 } }, radius = .04, color = 0xa8bc5a },
    kit.tube { path = { { .44, .55, -.05 }, { .05, .46, 0 } }, radius = .03, color = 0xb8c86a },
  }
  for i, s in ipairs { { .3, .05, .2, .09 }, { -.45, .05, .15, .08 }, { .15, .04, .3, .07 }, { -.3, .04, .28, .06 } } do
    p[#p + 1] = ball({ s[1], s[2], s[3] }, s[4] * 1.3, s[4] * .7, s[4], i % 2 == 0 and 0x948e84 or 0xb8b2a6, .4)
  end
  return p
end

-- 9: a tea set on a low lacquer table: the pot, two cups and a plate of sweets, two slots wide.
O["日式装饰9"] = function()
  local p = { box({ 0, .3, 0 }, .95, .06, .5, 0x2a1a16, .02, { gloss = .8 }) }
  for _, x in ipairs { -.4, .4 } do
    for _, z in ipairs { -.18, .18 } do p[#p + 1] = box({ x, .14, z }, .06, .28, .06, 0x2a1a16, .02) end
  end
  p[#p + 1] = ball({ -.15, .42, 0 }, .1, .08, .1, 0x6a8a5a, .6)
  p[#p + 1] = kit.tube { path = { { -.05, .44, 0 }, { .03, .48, .02 } }, radius = .015, color = 0x6a8a5a }
  p[#p + 1] = kit.tube { path = { { -.22, .5, 0 }, { -.15, .56, 0 }, { -.08, .5, 0 } }, radius = .01, color = dark, smooth = true }
  for _, x in ipairs { .12, .28 } do
    p[#p + 1] = kit.lathe { profile = { { 0, .33 }, { .04, .33 }, { .05, .4 }, { .045, .4 }, { 0, .36 } }, color = "white", segments = 12,
                            place = { x, 0, .1 } }
  end
  p[#p + 1] = kit.disc { radius = .1, height = .015, color = lacquer, segments = 16, place = { .25, .33, -.12 } }
  for i, c in ipairs { 0xf7b2c6, "white", 0x8ac86a } do p[#p + 1] = ball({ .2 + (i - 2) * .05, .37, -.12 }, .03, .025, .03, c) end
  return p
end

-- 10: a lacquered shelf of sake bottles and cups under a hanging scroll, three slots wide.
O["日式装饰10"] = function()
  local p = {
    box({ 0, .45, 0 }, 1.5, .9, .36, 0x7a2a22, .03, { gloss = .6 }),
    box({ 0, .92, 0 }, 1.6, .06, .42, 0x2a1a16, .02),
    box({ 0, .45, .16 }, 1.36, .04, .06, 0x2a1a16, .01),
    box({ 0, 1.35, -.12 }, .5, .7, .02, paper, .005),
    box({ 0, 1.72, -.12 }, .58, .04, .04, dark, .01),
    box({ 0, .99, -.12 }, .58, .04, .04, dark, .01),
  }
  for i = 0, 3 do p[#p + 1] = box({ -.05 + (i % 2) * .1, 1.45 - i * .12, -.1 }, .04, .08, .01, "ink", .005) end
  for k = -2, 2 do
    local at = { k * .28, .95, .05 }
    p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .07, 0, .02 }, { .08, .14, .03 }, { .03, .24 }, { .035, .28 }, { 0, .28 } },
                            color = k % 2 == 0 and "white" or 0x3f6fb0, segments = 14, gloss = .7, place = at }
  end
  for k = -3, 3 do
    p[#p + 1] = kit.lathe { profile = { { 0, 0 }, { .04, 0 }, { .05, .06 }, { 0, .04 } }, color = "white", segments = 10,
                            place = { k * .19, .47, .16 } }
  end
  return p
end

O.names = {}
for i = 1, 10 do O.names[i] = "日式装饰" .. i end

return O
