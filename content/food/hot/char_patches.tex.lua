-- Where food left in the oven chars deepest: white everywhere, see-through in soft blotches of many
-- sizes, so a burnt roast, roll, pizza or gratin goes black in patches over its dark char. It tiles.
local svg = require "kit.ui.svg"
local S = 128
-- A fixed stream of numbers, so every bake draws the same blotches.
local seed = 4242
local function rand()
  seed = (seed * 1103515245 + 12345) % 2147483648
  return seed / 2147483648
end
local blots = {}
for _ = 1, 16 do
  local x, y, r, a = rand() * S, rand() * S, 6 + rand() * 14, .55 + rand() * .45
  -- Each blotch is drawn again across the seams it crosses, so the tiles meet unseen.
  for _, dx in ipairs { -S, 0, S } do
    for _, dy in ipairs { -S, 0, S } do
      local cx, cy = x + dx, y + dy
      if cx > -r - 8 and cx < S + r + 8 and cy > -r - 8 and cy < S + r + 8 then
        blots[#blots + 1] = string.format('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#000000" fill-opacity="%.2f"/>',
          cx, cy, r, r * (.6 + rand() * .4), a)
      end
    end
  end
end
local defs = '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>'
  .. '<mask id="char"><rect width="128" height="128" fill="#ffffff"/><g filter="url(#soft)">' .. table.concat(blots)
  .. '</g></mask>'
return { size = { S, S }, svg = svg.document(S, S, defs, '<rect width="128" height="128" fill="#ffffff" mask="url(#char)"/>') }
