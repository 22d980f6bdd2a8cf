-- The worktop's surface: near-white with small soft flecks of sand, blush and mint, like terrazzo; it
-- multiplies the worktop's own colour, so the cream stays cream. It tiles; a strip down its left edge is
-- clear, for faces that read one column of it (the worktop's front).
local svg = require "kit.ui.svg"
local colours = { "#eadccb", "#f4d6c8", "#dcebe4", "#efdfbd", "#e4d6c8" }
local body = { '<rect width="256" height="256" fill="#ffffff"/>' }
-- A fixed stream of numbers, so every bake draws the same flecks.
local rand = require "kit.random"(12345)
for i = 1, 240 do
  local x, y, r = 8 + rand() * 248, rand() * 256, .7 + rand() * 1.3
  local c = colours[1 + (i % #colours)]
  for _, dx in ipairs { 0 } do
    for _, dy in ipairs { -256, 0, 256 } do
      local cx, cy = x + dx, y + dy
      if cx > -4 and cx < 260 and cy > -4 and cy < 260 then
        body[#body + 1] = string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>', cx, cy, r, c)
      end
    end
  end
end
return { size = { 256, 256 }, svg = svg.document(256, 256, "", table.concat(body)) }
