-- Pizza and fries: the base is spread with tomato sauce over cut onion before it bakes.
local D = require "kit.dish"
return D.dish { "披萨薯条", id = "XSF2", price = 14, main = "烤箱",
  D.step { "烤披萨", "KX", "烤箱", time = 14,
    D.step { "刷番茄酱", "C05", "切", time = 7 },
    D.step { "切洋葱", "C03", "切", time = 6 } },
  D.step { "炸薯条", "YZ", "油炸", time = 12 },
}
