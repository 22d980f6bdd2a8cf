-- Knife row's kitchen behind the chopping table, in metres, its foot's middle at the table's top and its
-- tiles facing +z: the restaurant kitchen's mint tiles from the counter up past the top of either half of
-- the split screen, the counter's coral front under the table, and two wooden shelves with the kitchen's
-- own jars, bottles, bowls, pots and plates; hooks under the lower shelf for the hanging utensils. It is
-- wide and tall enough for every screen shape, whole or halved.
local kit, parts = require "kit", require "kitchen.parts"

local W = 2.8
-- The shelves' tops: the lower one just over the knife's highest sweep, where on a whole screen the race bar
-- hides its middle and its ends show whole; the upper one for the halves, whose turned pictures show the
-- wall high up beside the middle bars.
local LOW, HIGH = .58, 1.02
-- The hooks under the lower shelf (the screen shows -x on its right): three at the left, one at the right,
-- where the arcade's time bar runs down the screen's edge and would hide more.
local HOOKS = { -.45, .45, .57, .69 }

local function shelf(y)
  local p = { kit.box { size = { W, .03, .16 }, round = .01, color = "wood", place = { 0, y - .015, .08 }, step = .4 } }
  for _, x in ipairs { -1.05, -.35, .35, 1.05 } do
    p[#p + 1] = kit.box { size = { .025, .07, .1 }, round = .008, color = 0xc98a4e, place = { x, y - .065, .05 } }
  end
  return p
end

local function on(y, x, things, z)
  return kit.place({ x, y, z or .08 }, things)
end

local p = {
  kit.plane { size = { W, 1.9 }, step = .4, color = "white", material = "kitchen/tiles",
              uv = { u = { 5, 0, 0, 0 }, v = { 0, -5, 0, 0 } }, place = { 0, .82, 0 } },
  -- The counter the table stands on: its cream top under the table's foot, its coral front below.
  kit.place({ 0, -1.03, .34 }, parts.desk { width = W }),
  -- A wooden ledge where the tiles meet the counter.
  kit.box { size = { W, .03, .03 }, round = .01, color = "wood", place = { 0, -.115, .015 } },
}
for _, part in ipairs(shelf(LOW)) do p[#p + 1] = part end
for _, part in ipairs(shelf(HIGH)) do p[#p + 1] = part end
for _, thing in ipairs {
  on(LOW, -1.22, parts.herbs()), on(LOW, -1.02, parts.jar(0xff8a3c, .15)), on(LOW, -.89, parts.jar(0x8ad04c, .12)),
  on(LOW, -.68, parts.crock()), on(LOW, -.55, parts.bottle("red")), on(LOW, -.47, parts.bottle("yellow")),
  on(LOW, -.2, parts.shakers()), on(LOW, 0, parts.tomatoBowl()), on(LOW, .25, parts.eggBowl()),
  on(LOW, .5, parts.jar(0xb07be0, .16)), on(LOW, .62, parts.jar(0xff8a3c, .12)), on(LOW, .75, parts.herbs()),
  on(LOW, .98, parts.crock()), on(LOW, 1.22, parts.herbs()),
  on(HIGH, -1.1, parts.plates()), on(HIGH, -.7, kit.kitchen.pot {}), on(HIGH, -.3, parts.jar(0x8ad04c, .15)),
  on(HIGH, -.17, parts.jar(0xb07be0, .12)), on(HIGH, .15, parts.plates()), on(HIGH, .55, parts.crock()),
  on(HIGH, .8, kit.kitchen.pot { color = 0x4a9be8, base = 0x2f6fb0 }), on(HIGH, 1.15, parts.herbs()),
} do p[#p + 1] = thing end
-- Steel hooks under the lower shelf, the utensils' hanging points.
for _, x in ipairs(HOOKS) do
  p[#p + 1] = kit.tube { path = { { x, LOW - .03, .05 }, { x, LOW - .07, .05 }, { x, LOW - .075, .07 } }, radius = .004,
                         color = "steel", gloss = .9 }
end
return kit.model(p)
