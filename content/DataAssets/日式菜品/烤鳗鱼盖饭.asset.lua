-- Grilled eel on rice: rice steams, the eel is brushed and grilled, and the egg cut in strips.
local D = require "kit.dish"
return D.dish { "烤鳗鱼盖饭", id = "RSB4", price = 22, main = "铁板",
  D.step { "蒸米饭", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/rice" } },
  D.step { "烤鳗鱼", "TB", "铁板", time = 10, icons = { "food/japanese/icons/eel" },
    D.step { "刷鳗鱼", "C05", "切", time = 6, icons = { "food/japanese/icons/teriyaki" } } },
  D.step { "切蛋丝", "C01", "切", time = 6, icons = { "food/japanese/icons/egg_strips" } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
