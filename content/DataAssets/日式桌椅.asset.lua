-- The inn's table-and-chair sets: free to set out, each worth its thumbs-up. The first, the low table with
-- its floor chairs, is every new inn's.
local T = require "kit.template"
local items = {}
for i, level in ipairs { 1, 1, 2, 2, 3, 3 } do
  items[i] = { ItemName = "桌椅" .. i, RestaurantType = "日式", DecorateType = "桌椅", ItemID = i, ItemLevel = level }
end
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "桌椅", Items = items })
