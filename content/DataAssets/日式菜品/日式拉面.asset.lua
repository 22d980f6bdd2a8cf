-- Ramen: the noodles boil while the pork and the spring onion are cut.
local D = require "kit.dish"
return D.dish { "日式拉面", id = "RSA3", price = 28, main = "煮", container = "碗",
  D.step { "煮拉面", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/ramen" } },
  D.step { "切叉烧", "C01", "切", time = 6, icons = { "food/japanese/icons/chashu" } },
  D.step { "切葱花", "C01", "切", time = 6, icons = { "food/japanese/icons/shallot" } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
