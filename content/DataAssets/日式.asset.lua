-- The Japanese inn's food catalogue, in the order the menu shows it: each dish with its grade, what
-- putting it on the day's menu costs, how hard it is (hands on its card) and what a guest pays. The two
-- free dishes come first: the guided first menu picks them.
local T = require "kit.template"

-- Grade: menu price, hands.
local grades = { FREE = { 0, 1 }, C = { 5, 1 }, B = { 10, 2 }, A = { 15, 3 } }

local function dish(name, id, grade, sale, cook, container)
  local g = grades[grade]
  return { ItemName = name, ItemID = id, MainCookType = cook, ContainerType = container or "盘子", ItemLevel = grade,
           ItemOriPrice = g[1], ItemHnadNum = g[2], ItemSailPrice = sale }
end

return T.data("Pantrovia.FoodItemScriptsObject", { Items = {
  dish("照烧鸡腿饭", "RSF1", "FREE", 12, "铁板"),
  dish("烤鸡肉串配丸子", "RSF2", "FREE", 14, "铁板"),
  dish("日式麻薯红豆汤", "RSC1", "C", 16, "煮", "碗"),
  dish("关东煮", "RSC2", "C", 15, "煮", "碗"),
  dish("日式红豆包", "RSC3", "C", 17, "烤箱"),
  dish("炸猪排", "RSC4", "C", 16, "油炸"),
  dish("海苔豆腐", "RSB1", "B", 20, "铁板"),
  dish("日式可乐饼", "RSB2", "B", 21, "油炸"),
  dish("生鱼片寿司", "RSB3", "B", 22, "切"),
  dish("烤鳗鱼盖饭", "RSB4", "B", 22, "铁板"),
  dish("红豆铜锣烧", "RSA1", "A", 26, "铁板"),
  dish("肥牛饭", "RSA2", "A", 27, "铁板"),
  dish("日式拉面", "RSA3", "A", 28, "煮", "碗"),
  dish("玉子烧", "RSA4", "A", 26, "铁板"),
} })
