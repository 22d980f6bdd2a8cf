-- A little heap of potato sticks, crossing every way: the picture of the chips' frying step.
local fry = require "fry.kit"
local kit = require "kit"
local sticks = {
  { -.012, 0, -.016, 12 }, { .014, 0, -.008, -28 }, { -.004, 0, .014, 64 }, { .02, 0, .018, 100 },
  { -.02, .012, .004, -52 }, { .006, .013, -.002, 30 }, { .0, .024, .008, -8 },
}
local parts = {}
for _, s in ipairs(sticks) do
  parts[#parts + 1] = fry.stick { place = { s[1], s[2], s[3], ry = s[4] } }
end
return kit.model { parts, quality = .6 }
