-- The inn's wallpapers: free to hang, each worth its thumbs-up in the decoration score.
local T = require "kit.template"
local items = {}
for i, level in ipairs { 1, 2, 2, 3, 3 } do
  items[i] = { ItemName = "墙纸" .. i, RestaurantType = "日式", DecorateType = "墙纸", ItemID = i, ItemLevel = level }
end
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "墙纸", Items = items })
