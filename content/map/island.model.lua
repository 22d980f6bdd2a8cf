-- The world map's island: a round green meadow on a sandy shore, with hills at the back, a path from the
-- jetty to each restaurant, trees, bushes, rocks and flowers. About 18 m across, its top at y = 0.
local kit = require "kit"
local S = kit.shape

local parts = {
  kit.lathe { profile = { { 0, -.6 }, { 8.6, -.6, .3 }, { 9.2, -.35, .4 }, { 9.0, -.12, .2 }, { 0, -.12 } }, color = 0xf5d9a0,
              segments = 48 },
  kit.lathe { profile = { { 0, -.2 }, { 8.2, -.2, .2 }, { 8.25, 0, .15 }, { 0, 0 } }, color = 0x86d35c, segments = 48, gloss = .1 },
  -- Hills behind the restaurants.
  kit.clay { shape = S.union(.6, S.ellipsoid(3.2, 1.6, 2.2):at(-2.8, -.2, -5.2), S.ellipsoid(3.6, 2.1, 2.4):at(1.8, -.2, -5.6),
                             S.ellipsoid(2.6, 1.3, 2):at(5.2, -.2, -4.4)), color = 0x6fc24e, cells = 56, error = .01 },
}
-- Paths of pale stones from the front to each restaurant.
for _, side in ipairs { -1, 1 } do
  for i = 0, 6 do
    local t = i / 6
    local x, z = side * (.4 + 2.7 * t), 7.4 - 4.2 * t
    parts[#parts + 1] = kit.disc { radius = .32 - .02 * (i % 2), height = .05, round = .02, color = 0xf2e6c8, segments = 12,
                                   place = { x, .0, z } }
  end
end
-- Round trees and bushes around the edge.
local trees = { { -7.0, 1.8 }, { -6.4, -2.6 }, { 7.1, 1.6 }, { 6.6, -2.2 }, { -5.2, 5.4 }, { 5.4, 5.6 }, { 0, -3.8 },
                { -7.8, -.6 }, { 7.9, -.4 } }
for i, t in ipairs(trees) do
  local h = .9 + (i % 3) * .25
  parts[#parts + 1] = kit.tube { path = { { t[1], 0, t[2] }, { t[1], h, t[2] } }, radius = .12, color = "darkWood", segments = 8 }
  parts[#parts + 1] = kit.ball { radii = { .7, .75, .7 }, color = i % 2 == 0 and 0x4fb046 or 0x5cc04a, segments = 14,
                                 place = { t[1], h + .45, t[2] }, gloss = .2 }
  parts[#parts + 1] = kit.ball { radii = { .45, .45, .45 }, color = 0x6fd05a, segments = 10, place = { t[1] + .35, h + .75, t[2] + .2 } }
end
for i, b in ipairs { { -5.6, 3.4 }, { 5.5, 3.6 }, { -1.4, 5.6 }, { 1.5, 5.7 }, { -7.5, 3.6 }, { 7.6, 3.4 } } do
  parts[#parts + 1] = kit.ball { radii = { .42, .3, .42 }, color = 0x58b848, segments = 12, place = { b[1], .18, b[2] } }
  parts[#parts + 1] = kit.ball { radii = { .08, .08, .08 }, color = i % 2 == 0 and "pink" or "yellow", segments = 8,
                                 place = { b[1] + .15, .45, b[2] + .25 } }
end
for _, r in ipairs { { -8.3, 5.4 }, { 8.2, 5.6 }, { 0, 8.8 }, { -6.8, 6.8 } } do
  parts[#parts + 1] = kit.ball { radii = { .5, .3, .4 }, color = 0xd8cfc0, segments = 10, place = { r[1], -.2, r[2] } }
end
return kit.model { parts, quality = .6 }
