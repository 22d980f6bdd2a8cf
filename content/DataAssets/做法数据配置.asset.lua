-- The cook-type badge on each step card, by how the step is cooked.
local T = require "kit.template"
local info = {}
for _, kind in ipairs { "切", "煮", "油炸", "铁板", "烤箱", "饮料机" } do
  info[#info + 1] = { cookType = kind, cookTypeSprite = "kitchen/cook_types/" .. kind }
end
return T.data("Pantrovia.Cook.CookTypeData", { CookTypeInfoList = info })
