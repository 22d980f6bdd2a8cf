-- The coin prizes: one big coin, a stack of three and a heap of seven, each about 1.6 across (the show
-- scales its prize up a hundredfold under a stage of its own).
local kit = require "kit"
local S = kit.shape
local M = {}
function M.coin(at, tilt)
  local star = {}
  for i = 0, 9 do
    local r, a = i % 2 == 0 and .5 or .22, math.rad(90 + i * 36)
    star[#star + 1] = { math.cos(a) * r, math.sin(a) * r }
  end
  return kit.clay { shape = S.cylinder(.006, .0011, .0007), color = 0xffc83a, gloss = .85, cells = 40,
                    paints = { { S.extrude(star, 1, 0):place { 0, 0, 0, rx = 90, s = .006 }, 0xffe27a } },
                    place = { at[1], at[2], at[3], rx = tilt or 90 } }
end
function M.model(count)
  local parts = {}
  local spots = { { 0, 0, 0 }, { -.005, -.004, -.001 }, { .005, -.004, -.001 }, { 0, .005, -.002 },
                  { -.009, .002, -.003 }, { .009, .002, -.003 }, { 0, -.008, .001 } }
  for i = 1, count do parts[#parts + 1] = M.coin(spots[i], 90 - (i - 1) * 9) end
  parts.quality = .6
  return kit.model(parts)
end
return M
