-- Soot for a burnt desk, read top to bottom: thick under the worktop's edge where the smoke rolled over
-- it, thinning downwards, in soft uneven smudges. It tiles along its width.
local svg = require "kit.ui.svg"
local defs = '<filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>'
  .. '<linearGradient id="fall" x1="0" y1="0" x2="0" y2="1">'
  .. '<stop offset="0" stop-color="#5a4a44"/><stop offset=".35" stop-color="#9a8a80"/>'
  .. '<stop offset=".7" stop-color="#d4c8c0"/><stop offset="1" stop-color="#ece4de"/></linearGradient>'
local body = { '<rect width="128" height="128" fill="url(#fall)"/>' }
-- Smudges: x, y, radii and darkness; those at the sides repeat across the seam.
local smudges = {
  { 18, 14, 20, 9, .7 }, { 70, 10, 26, 8, .75 }, { 116, 18, 18, 10, .6 }, { -10, 18, 18, 10, .6 },
  { 40, 34, 14, 7, .5 }, { 96, 40, 16, 8, .45 }, { 8, 52, 9, 6, .35 }, { 136, 52, 9, 6, .35 },
  { 62, 58, 11, 6, .35 }, { 30, 78, 7, 4, .25 }, { 104, 84, 8, 4, .2 }, { 78, 100, 5, 3, .15 },
}
for _, s in ipairs(smudges) do
  body[#body + 1] = string.format(
    '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#2e2420" fill-opacity="%g" filter="url(#soft)"/>', table.unpack(s))
end
-- A few paler streaks where the heat scorched the surface bare.
for _, s in ipairs { { 50, 22, 10, 2 }, { 100, 28, 8, 2 }, { 20, 44, 7, 2 } } do
  body[#body + 1] = string.format(
    '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#c0aaa0" fill-opacity=".5" filter="url(#soft)"/>', table.unpack(s))
end
return { size = { 128, 128 }, svg = svg.document(128, 128, defs, table.concat(body)) }
