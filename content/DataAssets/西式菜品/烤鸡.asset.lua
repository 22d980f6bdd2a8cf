-- Roast chicken with a cola: carrot is cut and stuffed into the chicken before it roasts.
local D = require "kit.dish"
return D.dish { "烤鸡", id = "XSB2", price = 22, main = "烤箱",
  D.step { "烤整鸡", "KX", "烤箱", time = 16, icons = { "kitchen/icons/roast_chicken" },
    D.step { "填烤鸡", "C11", "切", time = 8, icons = { "kitchen/icons/chicken" },
      D.step { "切萝卜", "C15", "切", time = 6, icons = { "kitchen/icons/carrot" } } } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
