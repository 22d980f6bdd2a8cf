-- The Japanese inn's food catalogue, in the order the menu shows it: each dish with its grade (what
-- putting it on the day's menu costs and how hard it is: hands on its card). What a guest pays, its id, its
-- main cook type and its container are its recipe's, in DataAssets/日式菜品.
-- The two free dishes come first: the guided first menu picks them.
local D = require "kit.dish"

return D.catalogue("DataAssets.日式菜品", {
  { "照烧鸡腿饭", "FREE" },
  { "烤鸡肉串配丸子", "FREE" },
  { "日式麻薯红豆汤", "C" },
  { "关东煮", "C" },
  { "日式红豆包", "C" },
  { "炸猪排", "C" },
  { "海苔豆腐", "B" },
  { "日式可乐饼", "B" },
  { "生鱼片寿司", "B" },
  { "烤鳗鱼盖饭", "B" },
  { "红豆铜锣烧", "A" },
  { "肥牛饭", "A" },
  { "日式拉面", "A" },
  { "玉子烧", "A" },
})
