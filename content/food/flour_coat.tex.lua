-- A coat of flour on food: white, mottled with a shade of cream where it lies thin, with little bright
-- clumps where it sticks thick, a few fine darker grains and golden crumbs of the seasoning, so a floured
-- piece reads as dusted with powder rather than painted white. It tiles, and multiplies the coat's own
-- colour.
local svg = require "kit.ui.svg"
local S = 128
-- A fixed sequence of numbers in [0, 1), so the pattern is the same at every bake.
local rand = require "kit.random"(913)
-- Each mark is drawn again across the seams it crosses, so the tiles meet unseen.
local function tiled(out, x, y, r, draw)
  for _, dx in ipairs { -S, 0, S } do
    for _, dy in ipairs { -S, 0, S } do
      local cx, cy = x + dx, y + dy
      if cx > -r - 2 and cx < S + r + 2 and cy > -r - 2 and cy < S + r + 2 then out[#out + 1] = draw(cx, cy) end
    end
  end
end
local thin, clumps, grains = {}, {}, {}
for _ = 1, 14 do
  local x, y, r = rand() * S, rand() * S, 8 + rand() * 14
  local ry = r * (.5 + rand() * .5)
  tiled(thin, x, y, r, function(cx, cy)
    return string.format('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#e6d6bc" fill-opacity=".7"/>', cx, cy, r, ry)
  end)
end
for _ = 1, 60 do
  local x, y, r = rand() * S, rand() * S, 1.2 + rand() * 2.6
  tiled(clumps, x, y, r + 1, function(cx, cy)
    return string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#d9c8aa"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>',
      cx + .8, cy + .8, r, cx, cy, r)
  end)
end
for _ = 1, 40 do
  local x, y, r = rand() * S, rand() * S, .5 + rand() * .6
  tiled(grains, x, y, r, function(cx, cy) return string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#c8b08a"/>', cx, cy, r) end)
end
-- The seasoning's golden crumbs, stuck in the coat as they lie in the dish.
for _ = 1, 22 do
  local x, y, r = rand() * S, rand() * S, 1 + rand() * 1.2
  tiled(grains, x, y, r, function(cx, cy) return string.format('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ecc27c"/>', cx, cy, r) end)
end
local defs = '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="4"/></filter>'
local body = '<rect width="128" height="128" fill="#ffffff"/><g filter="url(#soft)">' .. table.concat(thin) .. '</g>'
  .. table.concat(clumps) .. table.concat(grains)
return { size = { S, S }, svg = svg.document(S, S, defs, body) }
