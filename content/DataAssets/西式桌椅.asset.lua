-- The Western restaurant's table-and-chair sets: free to set out, each worth its thumbs-up.
local T = require "kit.template"
local items = {}
for i, level in ipairs { 1, 1, 2, 2, 3, 3 } do
  items[i] = { ItemName = "桌椅" .. i, RestaurantType = "西式", DecorateType = "桌椅", ItemID = i, ItemLevel = level }
end
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "桌椅", Items = items })
