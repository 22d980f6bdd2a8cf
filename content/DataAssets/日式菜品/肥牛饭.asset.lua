-- Beef on rice: the rice steams, and the onion is cut before the fatty beef fries with it.
local D = require "kit.dish"
return D.dish { "肥牛饭", id = "RSA2", price = 27, main = "铁板",
  D.step { "蒸米饭", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/rice" } },
  D.step { "炒肥牛", "JB", "铁板", time = 10, icons = { "food/japanese/icons/beef" },
    D.step { "切洋葱", "C03", "切", time = 6, icons = { "food/japanese/icons/onion" } } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
