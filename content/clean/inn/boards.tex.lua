-- The inn's back room floor: long cypress boards laid from the wall to the room, each a shade of its own,
-- with long grain and dark seams; a board's end meets the next once a tile, staggered. It tiles.
local svg = require "kit.ui.svg"
local body = {}
local shades = { "#e9c48a", "#e2b97c", "#edcb95", "#ddb274" }
local rand = require "kit.random"(31)
for i = 0, 3 do
  local x = i * 64
  body[#body + 1] = svg.rect(x, 0, 64, 256, 0, shades[i + 1])
  for _ = 1, 5 do
    local gx, gy = x + 6 + rand() * 52, rand() * 120
    body[#body + 1] = string.format('<rect x="%.1f" y="%.1f" width="1.6" height="%.1f" rx=".8" fill="#b88a52" fill-opacity=".55"/>',
                                    gx, gy, 80 + rand() * 130)
  end
  -- A knot on every other board.
  if i % 2 == 0 then
    body[#body + 1] = string.format('<ellipse cx="%.1f" cy="%.1f" rx="5" ry="9" fill="#a87440" fill-opacity=".6"/>', x + 20 + rand() * 24,
                                    30 + rand() * 190)
  end
  body[#body + 1] = svg.rect(x, 0, 3, 256, 0, "#7a4c26")
  body[#body + 1] = svg.rect(x, (i * 97 + 40) % 256, 64, 3, 0, "#8a5a2e")
end
return { size = { 256, 256 }, svg = svg.document(256, 256, "", table.concat(body)) }
