-- Roast chicken: stuffed, brushed with sauce and roasted whole.
local D = require "kit.dish"
return D.dish { "烤鸡", id = "XSB2", price = 22, main = "烤箱",
  D.step { "烤全鸡", "KX", "烤箱", time = 16,
    D.step { "刷酱汁", "C05", "切", time = 7,
      D.step { "填鸡肉", "C11", "切", time = 8 } } },
}
