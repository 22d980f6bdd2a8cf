-- A burger and fries: the line shows the steps from the right, so the tutorial begins with the tomato.
local D = require "kit.dish"
return D.dish { "汉堡薯条", id = "XSF1", price = 12, main = "铁板", picture = "kitchen/icons/burger",
  D.step { "炸薯条", "YZ", "油炸", time = 12, icons = { "kitchen/icons/chips" } },
  D.step { "煎汉堡肉", "TB", "铁板", time = 14, icons = { "kitchen/icons/patty" } },
  D.step { "剥生菜", "C02", "切", time = 6, icons = { "kitchen/icons/lettuce" } },
  D.step { "切番茄", "C01", "切", time = 6, icons = { "kitchen/icons/tomato" } },
}
