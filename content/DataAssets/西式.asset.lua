-- The Western restaurant's food catalogue, in the order the menu shows it: each dish with its grade (what
-- putting it on the day's menu costs and how hard it is: hands on its card). What a guest pays, its id, its
-- main cook type and its container are its recipe's, in DataAssets/西式菜品.
-- The two free dishes come first: the guided first menu picks them.
local D = require "kit.dish"

return D.catalogue("DataAssets.西式菜品", {
  { "汉堡薯条", "FREE" },
  { "披萨薯条", "FREE" },
  { "千层肉卷", "C" },
  { "三明治", "C" },
  { "炸香蕉配土豆泥", "C" },
  { "甜甜圈", "C" },
  { "虾仁意面", "B" },
  { "烤鸡", "B" },
  { "炸鱼薯条", "B" },
  { "草莓松饼", "B" },
  { "培根土豆浓汤", "A" },
  { "土豆饼配鸡腿", "A" },
  { "肉酱焗意面", "A" },
  { "红酒炖牛肉", "A" },
})
