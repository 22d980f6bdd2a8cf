-- Oden: radish and tofu are cut, then simmer in the broth.
local D = require "kit.dish"
return D.dish { "关东煮", id = "RSC2", price = 15, main = "煮", container = "碗",
  D.step { "煮关东煮", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/oden" },
    D.step { "切萝卜", "C15", "切", time = 6, icons = { "food/japanese/icons/radish" } },
    D.step { "切豆腐", "C01", "切", time = 6, icons = { "food/japanese/icons/tofu" } } },
}
