-- The inn's table-and-chair sets: free to set out, each worth its thumbs-up. The first, the low table with
-- its floor chairs, is every new inn's.
local T = require "kit.template"
local items = { { ItemName = "桌椅1", RestaurantType = "日式", DecorateType = "桌椅", ItemID = 1, ItemLevel = 1 } }
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "桌椅", Items = items })
