-- Fried banana with mashed potato: the banana is floured before it fries.
local D = require "kit.dish"
return D.dish { "炸香蕉配土豆泥", id = "XSC3", price = 17, main = "油炸",
  D.step { "炸香蕉", "YZ", "油炸", time = 12, icons = { "kitchen/icons/banana_piece" },
    D.step { "香蕉裹粉", "C12", "切", time = 6, icons = { "kitchen/icons/banana" } } },
  D.step { "打土豆泥", "C08", "切", time = 7, icons = { "kitchen/icons/mash" } },
}
