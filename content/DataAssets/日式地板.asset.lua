-- The inn's floors: free to lay, each worth its thumbs-up in the decoration score.
local T = require "kit.template"
local items = {}
for i, level in ipairs { 1, 2, 2, 3, 3 } do
  items[i] = { ItemName = "地板" .. i, RestaurantType = "日式", DecorateType = "地板", ItemID = i, ItemLevel = level }
end
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "地板", Items = items })
