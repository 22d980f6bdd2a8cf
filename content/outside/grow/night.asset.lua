-- The night between two days: the moon swells up out of the dark, the stars twinkle one after another,
-- and at the end the moon and the stars go as the morning comes.
local T = require "kit.template"
local curves = {}
local function grow(path, keys)
  for _, axis in ipairs { "scale.x", "scale.y" } do curves[#curves + 1] = { path, axis, keys } end
end
grow("Moon", { { 0, 0 }, { .3, 0 }, { .9, 1.15 }, { 1.2, 1 }, { 5.2, 1 }, { 5.7, 0 }, { 6, 0 } })
for i = 1, 7 do
  local start = .5 + i * .35
  local keys = { { 0, 0 }, { start, 0 }, { start + .3, 1.2 }, { start + .5, .8 } }
  for k = 1, 4 do keys[#keys + 1] = { start + .5 + k * .45, k % 2 == 1 and 1.1 or .75 } end
  keys[#keys + 1] = { 5.5, .8 }
  keys[#keys + 1] = { 5.9, 0 }
  keys[#keys + 1] = { 6, 0 }
  grow("Star" .. i, keys)
end
return T.clip { name = "night", length = 6, loop = false, curves = curves }
