-- What the guests and the waiter walk on and around in a dining room laid out from restaurant/layout.lua:
-- the floor inside the walls, a porch outside the door, the counter, the two plants' places and each
-- table on its fixed seat, `tableHeight` tall, so the walkable floor goes round them from the start.
local T = require "kit.template"
local C = T.C

return function(L, tableHeight)
  local K = L.K
  local blocks = {
    T.object { "Floor", at = { 1.2 * K, -.05, -1.2 * K }, C.BoxCollider { size = { 10.9 * K, .1, 8.3 * K } } },
    T.object { "Porch", at = { L.left - .9, -.05, 0 }, C.BoxCollider { size = { 2.2, .1, 1.1 } } },
    T.object { "CounterBlock", at = { 1.35 * K, .4, 1.62 * K }, C.BoxCollider { size = { 3.4 * K, .8, 1 * K } } },
    T.object { "PlantBlock", at = { 3.75 * K, .3, 2.3 * K }, C.BoxCollider { size = { .6, .6, .6 } } },
    T.object { "PlantBlock2", at = { -3.85 * K, .3, -3.7 * K }, C.BoxCollider { size = { .5, .6, .5 } } },
  }
  for i, seat in ipairs(L.seats) do
    blocks[#blocks + 1] = T.object { "TableBlock" .. i, at = { seat[1], tableHeight / 2, seat[2] },
      C.BoxCollider { size = { .9, tableHeight, .9 } } }
  end
  return blocks
end
