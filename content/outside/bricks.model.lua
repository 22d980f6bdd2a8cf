-- Building material: a little crate of red bricks and a plank, tied with a yellow ribbon.
local kit = require "kit"
local S = kit.shape
local parts = { kit.box { size = { .36, .16, .26 }, round = .02, color = 0xd9904a, place = { 0, .08, 0 } } }
for i = 0, 2 do
  for j = 0, 1 do
    parts[#parts + 1] = kit.box { size = { .1, .06, .22 }, round = .012, color = 0xe0583a, place = { -.11 + i * .11, .19 + j * .065, 0 } }
  end
end
parts[#parts + 1] = kit.box { size = { .42, .03, .08 }, round = .01, color = 0xf0d8a8, place = { 0, .3, .05, ry = 12 } }
parts[#parts + 1] = kit.clay { shape = S.torus(.05, .012):place { 0, .33, 0, rx = 90 }, color = "yellow" }
return kit.model { parts, quality = .6 }
