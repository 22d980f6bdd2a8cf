-- Teriyaki chicken on rice: the rice steams while the thighs are brushed with sauce and fried.
local D = require "kit.dish"
return D.dish { "照烧鸡腿饭", id = "RSF1", price = 12, main = "铁板",
  D.step { "蒸米饭", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/rice" } },
  D.step { "煎鸡腿", "JB", "铁板", time = 10, icons = { "food/japanese/icons/chicken" },
    D.step { "刷鸡腿", "C05", "切", time = 6, icons = { "food/japanese/icons/teriyaki" } } },
}
