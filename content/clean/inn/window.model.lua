-- The inn's back room window, the size of the diner's: a dark timber frame with a lattice of thin bars
-- over the view, a sill below it and a bamboo blind rolled up under its lintel.
local kit = require "kit"
local wood = 0x5a3a26
local parts = {
  kit.box { size = { 1.55, .1, .26 }, round = .03, color = wood, place = { 0, 0, .08 } },
  kit.box { size = { 1.45, .12, .12 }, round = .03, color = wood, place = { 0, 1.2, .04 } },
  kit.plane { size = { 1.26, 1.2 }, step = 2, color = "white", emit = 1, material = "room/view",
              uv = { u = { .78, 0, 0, .5 }, v = { 0, .82, 0, .5 } }, place = { 0, .6, .012 } },
  kit.tube { path = { { -.72, 1.34, .12 }, { .72, 1.34, .12 } }, radius = .06, color = 0xc8b070 },
}
for _, x in ipairs { -.68, .68 } do
  parts[#parts + 1] = kit.box { size = { .1, 1.3, .1 }, round = .02, color = wood, place = { x, .6, .04 } }
end
for i = 1, 5 do
  parts[#parts + 1] = kit.box { size = { .025, 1.2, .03 }, round = .008, color = wood, place = { -.63 + i * .21, .6, .03 } }
end
for i = 1, 3 do
  parts[#parts + 1] = kit.box { size = { 1.26, .025, .03 }, round = .008, color = wood, place = { 0, i * .3, .03 } }
end
return kit.model { parts }
