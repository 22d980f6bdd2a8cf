-- A sandwich of tomato, lettuce and a fried egg.
local D = require "kit.dish"
return D.dish { "三明治", id = "XSC2", price = 15, main = "铁板",
  D.step { "切番茄", "C01", "切", time = 6, icons = { "kitchen/icons/tomato" } },
  D.step { "剥生菜", "C02", "切", time = 6, icons = { "kitchen/icons/lettuce" } },
  D.step { "煎蛋", "TB", "铁板", time = 12, icons = { "kitchen/icons/fried_egg" } },
}
