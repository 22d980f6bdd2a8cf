-- The Western dining room's placement points (see restaurant/places.lua): the six seats where the
-- table-and-chair sets stand, and the 41 ornament slots in three rows, along the back wall, down the left
-- wall and along the right-hand side.
local L = require "restaurant.layout"
local template, count = require("restaurant.places").decoratePos(L, function(slot)
  -- Row 1 (slots 0 to 13): along the back wall, from the left corner to the right. The five behind the
  -- counter are empty places: nothing stands there.
  for i = 0, 13 do
    local x = L.left + .45 + i * .62
    local dir = (i < 3 and "左上") or (i > 10 and "右") or "中"
    if i >= 5 and i <= 7 then dir = "中右空" elseif i == 8 or i == 9 then dir = "中左空" end
    slot(x, L.back - .35, 180, dir, x > 3)
  end
  -- Row 2 (slots 14 to 27): down the left wall, from the back to the front.
  for i = 0, 13 do
    local z = L.back - .9 - i * .48
    local empty = z > -.6 and z < .6  -- the doorway
    slot(L.left + .35, z, 90, empty and "左中空" or (i < 5 and "左上" or "左下"), false)
  end
  -- Row 3 (slots 28 to 40): along the right-hand side, from the back to the front.
  for i = 0, 12 do
    slot(5.3, L.back - .9 - i * .52, -90, i == 0 and "中右" or "右", true)
  end
end)
assert(count == 41, "the Western room has 41 ornament slots")
return template
