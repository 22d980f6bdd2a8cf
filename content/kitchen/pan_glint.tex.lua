-- The light on a frying pan's floor, drawn over it unlit: a soft sheen curving round the floor's +x side
-- (the picture's right, the screen's left as the kitchen sees the pan), clear of the food in the middle,
-- and the small bright points where the oil round the middle glistens.
local svg = require "kit.ui.svg"
local defs = table.concat {
  '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="9"/></filter>',
  '<filter id="glint" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="1.2"/></filter>',
}
local body = {
  '<path d="M 183 49 A 96 96 0 0 1 183 207" fill="none" stroke="#ffffff" stroke-opacity=".8" stroke-width="22" stroke-linecap="round" filter="url(#soft)"/>',
  '<g filter="url(#glint)" fill="#ffffff">',
}
-- A fixed stream of numbers, so every bake draws the same points.
local rand = require "kit.random"(777)
for _ = 1, 30 do
  local a, r = rand() * 2 * math.pi, 24 + rand() * 68
  body[#body + 1] = string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill-opacity="%.2f"/>', 130 + r * math.cos(a),
    126 + r * math.sin(a), 2.2 + rand() * 2.8, .7 + rand() * .3)
end
body[#body + 1] = '</g>'
return { size = { 256, 256 }, svg = svg.document(256, 256, defs, table.concat(body)) }
