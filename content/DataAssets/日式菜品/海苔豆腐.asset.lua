-- Tofu with laver: the tofu is cut and fried on the plate, the spring onion cut to go on top.
local D = require "kit.dish"
return D.dish { "海苔豆腐", id = "RSB1", price = 20, main = "铁板",
  D.step { "煎豆腐", "TB", "铁板", time = 10, icons = { "food/japanese/icons/tofu" },
    D.step { "切豆腐", "C01", "切", time = 6, icons = { "food/japanese/icons/tofu" } } },
  D.step { "切葱花", "C01", "切", time = 6, icons = { "food/japanese/icons/shallot" } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
