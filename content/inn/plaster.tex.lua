-- The inn's plaster: warm cream, faintly mottled, with short straw fibres in it. It tiles.
local svg = require "kit.ui.svg"
local body = { svg.rect(0, 0, 256, 256, 0, "#f7e6c6") }
local rand = require "kit.random"(9)
for _ = 1, 30 do
  body[#body + 1] = string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#f0dcb8" fill-opacity=".7"/>', rand() * 256,
                                  rand() * 256, 8 + rand() * 20)
end
for _ = 1, 90 do
  local x, y, a = rand() * 250, rand() * 250, rand() * 180
  body[#body + 1] = string.format('<rect x="%.1f" y="%.1f" width="7" height="1.2" fill="#d8c092" transform="rotate(%.0f %.1f %.1f)"/>',
                                  x, y, a, x, y)
end
return { size = { 256, 256 }, svg = svg.document(256, 256, "", table.concat(body)) }
