-- The Western restaurant's food catalogue, in the order the menu shows it: each dish with its grade,
-- what putting it on the day's menu costs, how hard it is (hands on its card) and what a guest pays.
-- The two free dishes come first: the guided first menu picks them.
local T = require "kit.template"

-- Grade: menu price, hands.
local grades = { FREE = { 0, 1 }, C = { 5, 1 }, B = { 10, 2 }, A = { 15, 3 } }

local function dish(name, id, grade, sale, cook, container)
  local g = grades[grade]
  return { ItemName = name, ItemID = id, MainCookType = cook, ContainerType = container or "盘子", ItemLevel = grade,
           ItemOriPrice = g[1], ItemHnadNum = g[2], ItemSailPrice = sale }
end

return T.data("Pantrovia.FoodItemScriptsObject", { Items = {
  dish("汉堡薯条", "XSF1", "FREE", 12, "铁板"),
  dish("披萨薯条", "XSF2", "FREE", 14, "烤箱"),
  dish("千层肉卷", "XSC1", "C", 16, "烤箱"),
  dish("三明治", "XSC2", "C", 15, "铁板"),
  dish("炸香蕉配土豆泥", "XSC3", "C", 17, "油炸"),
  dish("甜甜圈", "XSC4", "C", 16, "油炸"),
  dish("虾仁意面", "XSB1", "B", 20, "煮"),
  dish("烤鸡", "XSB2", "B", 22, "烤箱"),
  dish("炸鱼薯条", "XSB3", "B", 21, "油炸"),
  dish("草莓松饼", "XSB4", "B", 20, "铁板"),
  dish("培根土豆浓汤", "XSA1", "A", 26, "煮", "碗"),
  dish("土豆饼配鸡腿", "XSA2", "A", 27, "铁板"),
  dish("肉酱焗意面", "XSA3", "A", 28, "烤箱"),
  dish("红酒炖牛肉", "XSA4", "A", 30, "煮", "碗"),
} })
