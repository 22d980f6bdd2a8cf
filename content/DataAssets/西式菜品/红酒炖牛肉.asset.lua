-- Beef stewed in red wine, in a bowl: beef and onion are cut before the stew.
local D = require "kit.dish"
return D.dish { "红酒炖牛肉", id = "XSA4", price = 30, main = "煮", container = "碗",
  D.step { "炖牛肉", "GZ-", "煮", time = 16,
    D.step { "切牛肉", "C15", "切", time = 7 },
    D.step { "切洋葱", "C03", "切", time = 6 } },
}
