-- Beef stewed in red wine with mashed potato and a cola, in a bowl: onion and carrot are cut first.
local D = require "kit.dish"
return D.dish { "红酒炖牛肉", id = "XSA4", price = 30, main = "煮", container = "碗",
  D.step { "炖牛肉", "GZ-", "煮", time = 16, icons = { "kitchen/icons/beef" },
    D.step { "切洋葱", "C03", "切", time = 6, icons = { "kitchen/icons/onion" } },
    D.step { "切萝卜", "C15", "切", time = 6, icons = { "kitchen/icons/carrot" } } },
  D.step { "拌土豆泥", "C08", "切", time = 7, icons = { "kitchen/icons/mash" } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
