-- The inn's ornaments: free to place along its walls; each takes one, two or three neighbouring slots
-- and is worth its thumbs-up in the decoration score.
local T = require "kit.template"
local rows = { { 1, 1 }, { 1, 1 }, { 2, 1 }, { 3, 3 }, { 2, 2 }, { 1, 1 }, { 2, 1 }, { 3, 2 }, { 2, 2 }, { 3, 3 } }
local items = {}
for i, r in ipairs(rows) do
  items[i] = { ItemName = "日式装饰" .. i, RestaurantType = "日式", DecorateType = "摆件装饰", ItemID = i, ItemLevel = r[1],
               ItemSpace = r[2] }
end
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "摆件装饰", Items = items })
