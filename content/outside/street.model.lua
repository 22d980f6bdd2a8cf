-- The street before the Western restaurant: a lawn with a path to the door, the pavement and the road,
-- round trees and lamp posts along it, and little houses behind.
local kit = require "kit"
local S = kit.shape
local parts = {
  kit.box { size = { 60, .2, 40 }, color = 0x8fd46a, place = { 0, -.1, 0 } },
  kit.box { size = { 60, .06, 3 }, color = 0xe8dcc8, place = { 0, .02, 9 } },
  kit.box { size = { 60, .04, 5 }, color = 0x7a8494, place = { 0, .01, 13 } },
  kit.box { size = { 2.4, .05, 8 }, color = 0xf0d8a8, place = { 0, .02, 4.5 } },
}
for i = -3, 3 do parts[#parts + 1] = kit.box { size = { 1.2, .02, .25 }, color = "white", place = { i * 4, .04, 13 } } end
local function tree(x, z, s)
  return {
    kit.clay { shape = S.capsule({ x, 0, z }, { x, 1.4 * s, z }, .16 * s, .12 * s), color = 0x9a6a40 },
    kit.clay { shape = S.union(.3, S.sphere(1 * s):at(x, 2 * s, z), S.sphere(.75 * s):at(x + .6 * s, 2.4 * s, z),
                               S.sphere(.7 * s):at(x - .6 * s, 2.3 * s, z + .2)):noise(3, .05), color = 0x5cbf5a },
  }
end
for _, t in ipairs { { -9, 2, 1.3 }, { 9, 1.5, 1.4 }, { -14, -4, 1.8 }, { 14, -3, 1.7 }, { -6, -8, 1.5 }, { 7, -9, 1.6 } } do
  parts[#parts + 1] = tree(t[1], t[2], t[3])
end
local function lamp(x)
  return {
    kit.tube { path = { { x, 0, 10.3 }, { x, 3, 10.3 }, { x + .3, 3.3, 10.3 } }, radius = .07, color = 0x3a4a5a },
    kit.ball { radii = { .22, .22, .22 }, color = 0xfff2b0, emit = .6, place = { x + .35, 3.15, 10.3 } },
  }
end
for _, x in ipairs { -12, -5, 5, 12 } do parts[#parts + 1] = lamp(x) end
local function house(x, z, w, h, colour, roof)
  return {
    kit.box { size = { w, h, 3 }, round = .1, color = colour, place = { x, h / 2, z } },
    kit.clay { shape = S.extrude({ { -w / 2 - .3, 0 }, { w / 2 + .3, 0 }, { 0, h * .6 } }, 1.6, .1):at(x, h, z), color = roof },
    kit.box { size = { .8, .8, .1 }, color = 0x8fd4ff, emit = .3, place = { x - w / 4, h * .6, z + 1.52 } },
    kit.box { size = { .8, .8, .1 }, color = 0x8fd4ff, emit = .3, place = { x + w / 4, h * .6, z + 1.52 } },
  }
end
parts[#parts + 1] = house(-20, -12, 6, 5, 0xffe2b4, 0x5cc4e0)
parts[#parts + 1] = house(20, -12, 7, 6, 0xffc8d8, 0xf08a5c)
parts[#parts + 1] = house(-12, -18, 8, 7, 0xd8ecff, 0xf2604c)
parts[#parts + 1] = house(13, -19, 6, 8, 0xfff2da, 0x4fbf72)
return kit.model { parts, quality = .3, ao = false }
