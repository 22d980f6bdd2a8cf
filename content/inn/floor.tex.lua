-- The inn's floor: wide pale planks, each a shade of its own, with soft grain and dark seams between them.
-- It tiles; it multiplies the floor's white.
local svg = require "kit.ui.svg"
local body = {}
local shades = { "#f3d29e", "#eecb92", "#f6dcae", "#ecc58a" }
local rand = require "kit.random"(77)
for i = 0, 3 do
  local y = i * 64
  body[#body + 1] = svg.rect(0, y, 256, 64, 0, shades[i + 1])
  for _ = 1, 6 do
    local gy, gx = y + 6 + rand() * 52, rand() * 200
    body[#body + 1] = string.format('<rect x="%.1f" y="%.1f" width="%.1f" height="1.6" rx=".8" fill="#d4a86e" fill-opacity=".6"/>',
                                    gx, gy, 40 + rand() * 120)
  end
  body[#body + 1] = svg.rect(0, y, 256, 2.5, 0, "#a8743e")
  -- The planks' ends are staggered from row to row.
  local x = (i % 2) * 128 + 40
  body[#body + 1] = svg.rect(x, y, 2.5, 64, 0, "#b8864e")
end
return { size = { 256, 256 }, svg = svg.document(256, 256, "", table.concat(body)) }
