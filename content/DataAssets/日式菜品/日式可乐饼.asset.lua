-- Croquettes: the mash and the meat are mixed, then the croquettes deep-fry.
local D = require "kit.dish"
return D.dish { "日式可乐饼", id = "RSB2", price = 21, main = "油炸",
  D.step { "炸可乐饼", "YZ", "油炸", time = 10, icons = { "food/japanese/icons/croquette" },
    D.step { "拌土豆泥", "C08", "切", time = 7, icons = { "food/japanese/icons/mash" } },
    D.step { "拌肉馅", "C06", "切", time = 7, icons = { "food/japanese/icons/mince" } } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
