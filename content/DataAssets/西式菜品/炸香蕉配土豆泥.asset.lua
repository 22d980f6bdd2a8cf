-- Fried banana with mashed potato: the potato is boiled before it is mashed.
local D = require "kit.dish"
return D.dish { "炸香蕉配土豆泥", id = "XSC3", price = 17, main = "油炸",
  D.step { "炸香蕉", "YZ", "油炸", time = 12 },
  D.step { "搅拌土豆泥", "C08", "切", time = 7,
    D.step { "煮土豆", "GZ-", "煮", time = 12 } },
}
