-- Fish and chips: the fish is coated in flour before it fries.
local D = require "kit.dish"
return D.dish { "炸鱼薯条", id = "XSB3", price = 21, main = "油炸",
  D.step { "炸鱼", "YZ", "油炸", time = 12,
    D.step { "裹面粉", "C12", "切", time = 6 } },
  D.step { "炸薯条", "YZ", "油炸", time = 12 },
}
