-- Baked pasta with meat sauce: boiled pasta and cut onion go into the oven together.
local D = require "kit.dish"
return D.dish { "肉酱焗意面", id = "XSA3", price = 28, main = "烤箱",
  D.step { "焗意面", "KX", "烤箱", time = 14,
    D.step { "煮意面", "GZ-", "煮", time = 12 },
    D.step { "切洋葱", "C03", "切", time = 6 } },
}
