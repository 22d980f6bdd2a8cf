-- The Western room's ten ornaments, drawn from the kit's shapes in the room's palette. Each stands on
-- y = 0 facing +z, centred on its slot; a two-slot piece is centred between its two slots and a three-slot
-- piece on the middle one, so `wide` is about 0.6 a slot.
local kit = require "kit.base"

local O = {}

local function box(at, w, h, d, color, round, gloss)
  return kit.box { size = { w, h, d }, round = round or .03, color = color, gloss = gloss, place = at }
end
local function ball(at, r, color, gloss)
  return kit.ball { radii = { r, r, r }, color = color, gloss = gloss, segments = 14, place = at }
end
local function pot(at, color)
  return kit.place(at, { kit.lathe { profile = { { .1, 0 }, { .14, .2 }, { .16, .2, .01 }, { .16, .25 }, { 0, .25 } },
    color = color, segments = 16 } })
end

-- A wooden display cabinet with glass-blue shelves of cups, three slots wide.
O["收藏柜"] = function()
  local p = { box({ 0, .6, 0 }, 1.5, 1.2, .4, "wood", .05), box({ 0, 1.23, 0 }, 1.6, .08, .45, 0xc98a4a, .03) }
  for i = 0, 2 do
    p[#p + 1] = box({ 0, .25 + i * .36, .21 }, 1.36, .28, .04, 0xcfeaff, .02, .9)
    for k = -2, 2 do p[#p + 1] = ball({ k * .26, .22 + i * .36, .25 }, .06, ({ "coral", "yellow", "teal" })[i + 1], .6) end
  end
  return p
end
-- A standard lamp with a pink shade.
O["灯"] = function()
  return { kit.lathe { profile = { { .16, 0 }, { .16, .04 }, { .03, .06 }, { .03, 1.1 }, { 0, 1.1 } }, color = 0xc98a4a, segments = 14 },
           kit.lathe { profile = { { .28, 1.0 }, { .16, 1.35 }, { 0, 1.35 } }, color = "pink", segments = 18, emit = .3 },
           ball({ 0, 1.02, 0 }, .07, "yellow") }
end
-- A gramophone on a little table, its brass horn turned up.
O["留声机"] = function()
  return { box({ 0, .3, 0 }, .5, .6, .4, "wood"), box({ 0, .68, 0 }, .42, .16, .36, 0x9a5430),
           ball({ 0, .77, 0 }, .14, "ink"),
           kit.place({ .05, .8, 0, rz = -35 }, { kit.lathe { profile = { { .03, 0 }, { .05, .3 }, { .28, .55 }, { 0, .55 } },
             color = "yellow", segments = 18, gloss = .9 } }) }
end
-- A low planter fence of clipped bushes, two slots wide.
O["绿化栏"] = function()
  local p = { box({ 0, .2, 0 }, 1.1, .4, .32, "cream") , box({ 0, .41, 0 }, 1.16, .05, .36, "coral") }
  for k = -1, 1 do p[#p + 1] = ball({ k * .36, .6, 0 }, .2, "leaf", .3) end
  return p
end
-- A pot of flowers on the floor.
O["花"] = function()
  local p = { pot({ 0, 0, 0 }, "teal") }
  for i = 0, 4 do
    local a = math.rad(i * 72)
    p[#p + 1] = kit.tube { path = { { 0, .25, 0 }, { .12 * math.sin(a), .55, .12 * math.cos(a) } }, radius = .012, color = "green", segments = 4 }
    p[#p + 1] = ball({ .12 * math.sin(a), .58, .12 * math.cos(a) }, .07, ({ "pink", "yellow", "white", "coral", "pink" })[i + 1])
  end
  return p
end
-- A three-step flower stand with little pots.
O["花架"] = function()
  local p = {}
  for i = 0, 2 do
    p[#p + 1] = box({ 0, .25 + i * .3, -.1 * i }, .5, .05, .22, "wood")
    p[#p + 1] = pot({ (i - 1) * .12, .28 + i * .3, -.1 * i, s = .6 }, ({ "coral", "blue", "yellow" })[i + 1])
    p[#p + 1] = ball({ (i - 1) * .12, .48 + i * .3, -.1 * i }, .08, "leaf")
  end
  p[#p + 1] = box({ -.24, .45, -.1 }, .04, .9, .04, 0xc98a4a)
  p[#p + 1] = box({ .24, .45, -.1 }, .04, .9, .04, 0xc98a4a)
  return p
end
-- A tall blue floor vase with branches of blossom.
O["花瓶"] = function()
  local p = { kit.lathe { profile = { { .08, 0 }, { .2, .25, .1 }, { .08, .6, .04 }, { .12, .7 }, { 0, .7 } }, color = "blue", segments = 18, gloss = .8 } }
  for k = -1, 1 do
    p[#p + 1] = kit.tube { path = { { 0, .65, 0 }, { k * .18, 1.05, 0 } }, radius = .012, color = 0x9a5430, segments = 4 }
    p[#p + 1] = ball({ k * .18, 1.07, 0 }, .08, "white")
  end
  return p
end
-- A wine rack of bottles, two slots wide.
O["酒架"] = function()
  local p = { box({ 0, .5, 0 }, 1.1, 1.0, .35, 0x9a5430, .04) }
  for r = 0, 2 do
    for c = -2, 2 do
      p[#p + 1] = kit.place({ c * .2, .2 + r * .3, .12, rx = 90 }, {
        kit.tube { path = { { 0, 0, 0 }, { 0, .16, 0 } }, radius = .05, color = (r + c) % 2 == 0 and "green" or "red", segments = 10 } })
    end
  end
  return p
end
-- A shining metal ornament: a polished globe on a stand.
O["金属摆件"] = function()
  return { kit.lathe { profile = { { .18, 0 }, { .18, .06 }, { .05, .1 }, { .04, .55 }, { 0, .55 } }, color = "steel", segments = 16, gloss = 1 },
           ball({ 0, .72, 0 }, .2, "steel", 1), ball({ 0, .72, .16 }, .05, "yellow", 1) }
end
-- A white statue of a bear on a plinth.
O["雕像"] = function()
  return { box({ 0, .25, 0 }, .4, .5, .4, "cream", .03), ball({ 0, .72, 0 }, .2, "white", .4), ball({ 0, 1.0, 0 }, .14, "white", .4),
           ball({ -.1, 1.12, 0 }, .05, "white", .4), ball({ .1, 1.12, 0 }, .05, "white", .4) }
end

O.names = { "收藏柜", "灯", "留声机", "绿化栏", "花", "花架", "花瓶", "酒架", "金属摆件", "雕像" }

return O
