-- Flour seen from above: soft drifts a shade deeper where the powder lies thick, with fine bright grains
-- and a few darker flecks, so it reads as loose powder rather than a smooth cream. It multiplies the
-- flour's own colour.
local svg = require "kit.ui.svg"
local defs = '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>'
-- A fixed sequence of numbers in [0, 1), so the pattern is the same at every bake.
local next = require "kit.random"(7)
local drifts, grains = {}, {}
for _ = 1, 26 do
  drifts[#drifts + 1] = string.format('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#eee2ce" fill-opacity=".5"/>',
    next() * 256, next() * 256, 10 + next() * 22, 8 + next() * 16)
end
for _ = 1, 150 do
  grains[#grains + 1] = string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>', next() * 256, next() * 256, .8 + next() * 1.4)
end
for _ = 1, 50 do
  grains[#grains + 1] = string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#d8c4a0" fill-opacity=".8"/>', next() * 256, next() * 256, .6 + next() * .9)
end
local body = '<rect width="256" height="256" fill="#fbf6ee"/><g filter="url(#soft)">' .. table.concat(drifts) .. '</g>' .. table.concat(grains)
return { size = { 256, 256 }, svg = svg.document(256, 256, defs, body) }
