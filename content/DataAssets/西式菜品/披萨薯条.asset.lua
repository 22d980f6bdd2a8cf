-- Pizza and fries: meat sauce is boiled and cheese grated before the pizza bakes.
local D = require "kit.dish"
return D.dish { "披萨薯条", id = "XSF2", price = 14, main = "烤箱",
  D.step { "烤披萨", "KX", "烤箱", time = 14, icons = { "kitchen/icons/pizza" },
    D.step { "煮肉酱", "GZ-", "煮", time = 12, icons = { "kitchen/icons/sauce" } },
    D.step { "刨芝士", "C13", "切", time = 7, icons = { "kitchen/icons/cheese" } } },
  D.step { "炸薯条", "YZ", "油炸", time = 12, icons = { "kitchen/icons/chips" } },
}
