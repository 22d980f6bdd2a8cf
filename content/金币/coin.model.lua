-- A gold coin lying on a table, with a raised rim and a star.
local kit = require "kit"
local S = kit.shape
local star = {}
for i = 0, 9 do
  local r, a = i % 2 == 0 and .5 or .22, math.rad(90 + i * 36)
  star[#star + 1] = { math.cos(a) * r, math.sin(a) * r }
end
return kit.model {
  kit.clay { shape = S.cylinder(.03, .005, .003), color = 0xffc83a, gloss = .85, cells = 40,
             paints = { { S.extrude(star, 1, 0):place { 0, 0, 0, rx = 90, s = .03 }, 0xffe27a } } },
  quality = .5,
}
