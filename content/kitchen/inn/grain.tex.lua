-- The inn's worktop and its wood: near-white with long soft streaks of grain running along x, a little
-- wavy, that multiply the wood's own colour. It tiles; a strip down its left edge is clear, for faces
-- that read one column of it (the worktop's front).
local svg = require "kit.ui.svg"
local body = { '<rect width="256" height="256" fill="#ffffff"/>' }
-- A fixed stream of numbers, so every bake draws the same grain.
local rand = require "kit.random"(4242)
local shades = { "#ecdcc4", "#e6d2b6", "#f2e6d2" }
for i = 1, 34 do
  local y, w = rand() * 256, .8 + rand() * 2.2
  local a, f = 1.5 + rand() * 3, 1 + math.floor(rand() * 3)
  local pts = {}
  for x = 8, 256, 16 do pts[#pts + 1] = string.format("%d,%.1f", x, y + a * math.sin((x / 256) * 2 * math.pi * f)) end
  body[#body + 1] = string.format('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f"/>',
                                  table.concat(pts, " "), shades[1 + i % #shades], w)
end
return { size = { 256, 256 }, svg = svg.document(256, 256, "", table.concat(body)) }
