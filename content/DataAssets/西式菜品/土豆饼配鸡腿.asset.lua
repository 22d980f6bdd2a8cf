-- Potato omelette and chicken leg with a cola: potato cut and egg beaten before the omelette.
local D = require "kit.dish"
return D.dish { "土豆饼配鸡腿", id = "XSA2", price = 27, main = "铁板",
  D.step { "煎土豆蛋饼", "JB", "铁板", time = 12, icons = { "kitchen/icons/omelette" },
    D.step { "切土豆", "C17", "切", time = 6, icons = { "kitchen/icons/potato" } },
    D.step { "打蛋", "C14", "切", time = 6, icons = { "kitchen/icons/egg" } } },
  D.step { "煎鸡腿", "JB", "铁板", time = 14, icons = { "kitchen/icons/drumstick" } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
