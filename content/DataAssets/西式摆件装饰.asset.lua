-- The Western restaurant's ornaments: free to place along the walls; each takes one, two or three
-- neighbouring slots and is worth its thumbs-up in the decoration score.
local T = require "kit.template"
local rows = {
  { "收藏柜", 3, 3 }, { "灯", 1, 1 }, { "留声机", 2, 1 }, { "绿化栏", 2, 2 }, { "花", 1, 1 },
  { "花架", 2, 1 }, { "花瓶", 1, 1 }, { "酒架", 3, 2 }, { "金属摆件", 2, 1 }, { "雕像", 3, 1 },
}
local items = {}
for i, r in ipairs(rows) do
  items[i] = { ItemName = r[1], RestaurantType = "西式", DecorateType = "摆件装饰", ItemID = i, ItemLevel = r[2],
               ItemSpace = r[3] }
end
return T.data("Pantrovia.DecorateItemScriptsObject", { Type = "摆件装饰", Items = items })
