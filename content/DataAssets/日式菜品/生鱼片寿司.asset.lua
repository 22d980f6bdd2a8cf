-- Salmon sushi: the rice steams and the salmon is sliced, then the sushi is made on laver.
local D = require "kit.dish"
return D.dish { "生鱼片寿司", id = "RSB3", price = 22, main = "切",
  D.step { "做寿司", "C07", "切", time = 8, icons = { "food/japanese/icons/sushi" },
    D.step { "蒸米饭", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/rice" } },
    D.step { "切鱼", "C01", "切", time = 6, icons = { "food/japanese/icons/salmon" } } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
