-- A wooden wall shelf on two brackets, for the back room: jars with white lids, a stack of plates, a teal
-- pot and rolled towels. It hangs with its back at z = 0, its plank's top at y = 0.
local kit = require "kit"
local wood, dark = 0xe9a85c, 0xb86f3c
local parts = {
  kit.box { size = { 1.3, .05, .28 }, round = .018, color = wood, place = { 0, -.025, .14 } },
  kit.box { size = { 1.3, .04, .03 }, round = .012, color = dark, place = { 0, -.04, .275 } },
}
for _, x in ipairs { -.48, .48 } do
  parts[#parts + 1] = kit.box { size = { .05, .22, .05 }, round = .015, color = dark, place = { x, -.15, .03 } }
  parts[#parts + 1] = kit.box { size = { .05, .05, .2 }, round = .015, color = dark, place = { x, -.07, .11, rx = 40 } }
end
-- Jars of flour, peppers and jam.
for i, c in ipairs { 0xfff2da, 0x8ad04c, 0xf2504c } do
  local h = .13 + (i % 2) * .05
  parts[#parts + 1] = kit.lathe { profile = { { 0, 0 }, { .065, 0, .02 }, { .065, h, .02 }, { .045, h + .008 } }, color = c,
                                  segments = 14, gloss = .7, place = { -.56 + i * .15, 0, .14 } }
  parts[#parts + 1] = kit.disc { radius = .058, height = .035, round = .012, color = "white", segments = 14, place = { -.56 + i * .15, h, .14 } }
end
-- Plates, lying in a stack.
for i = 0, 3 do
  parts[#parts + 1] = kit.lathe { profile = { { .06, 0 }, { .12, .026, .008 }, { .1, .034 }, { 0, .022 } },
                                  color = i % 2 == 0 and "white" or "blue", segments = 16, place = { .06, i * .03, .14 } }
end
-- The teal pot with its lid.
parts[#parts + 1] = kit.disc { radius = .1, height = .13, round = .03, color = "teal", gloss = .6, segments = 16, place = { .33, 0, .14 } }
parts[#parts + 1] = kit.ball { radii = { .105, .035, .105 }, color = 0x7adfd4, place = { .33, .13, .14 } }
parts[#parts + 1] = kit.ball { radii = { .025, .025, .025 }, color = "yellow", place = { .33, .17, .14 } }
-- Two rolled towels.
for i, c in ipairs { 0xff9aa8, 0xffc83a } do
  parts[#parts + 1] = kit.disc { radius = .05, height = .14, round = .02, color = c, segments = 12,
                                 place = { .56, .05, .07 + i * .1, rz = 90 } }
end
return kit.model { parts, ao = false }
