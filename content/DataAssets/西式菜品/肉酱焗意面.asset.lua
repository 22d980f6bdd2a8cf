-- Baked pasta with meat sauce and a cola: pasta, sauce and grated cheese go into the oven together.
local D = require "kit.dish"
return D.dish { "肉酱焗意面", id = "XSA3", price = 28, main = "烤箱",
  D.step { "焗意面", "KX", "烤箱", time = 14, icons = { "kitchen/icons/pasta_bake" },
    D.step { "煮意面", "GZ-", "煮", time = 12, icons = { "kitchen/icons/pasta" } },
    D.step { "煮肉酱", "GZ-", "煮", time = 12, icons = { "kitchen/icons/sauce" } },
    D.step { "刨芝士", "C13", "切", time = 7, icons = { "kitchen/icons/cheese" } } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
