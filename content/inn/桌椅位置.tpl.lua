-- The inn's placement points (see restaurant/places.lua): the six seats where the low tables stand, and
-- the 40 ornament slots in three rows: along the back wall (slots 0 to 14), down the left wall (15 to 26)
-- and along the right-hand side (27 to 39).
local L = require "inn.layout"
local template, count = require("restaurant.places").decoratePos(L, function(slot)
  -- Along the back wall, from the left corner to the right; the five behind the counter are empty places.
  for i = 0, 14 do
    local x = L.left + .4 + i * .58
    local dir = (i < 3 and "左上") or (i > 11 and "右") or "中"
    if i >= 5 and i <= 7 then dir = "中右空" elseif i == 8 or i == 9 then dir = "中左空" end
    slot(x, L.back - .35, 180, dir, x > 3)
  end
  -- Down the left wall, from the back to the front; the doorway is empty.
  for i = 0, 11 do
    local z = L.back - .9 - i * .55
    local empty = z > -.6 and z < .6
    slot(L.left + .35, z, 90, empty and "左中空" or (i < 4 and "左上" or "左下"), false)
  end
  -- Along the right-hand side, from the back to the front.
  for i = 0, 12 do
    slot(5.3, L.back - .9 - i * .52, -90, i == 0 and "中右" or "右", true)
  end
end)
assert(count == 40, "the inn has 40 ornament slots")
return template
