-- Potato cakes with chicken legs: grated potato fried on the plate, the legs in the fryer.
local D = require "kit.dish"
return D.dish { "土豆饼配鸡腿", id = "XSA2", price = 27, main = "铁板",
  D.step { "煎土豆饼", "TB", "铁板", time = 12,
    D.step { "磨土豆", "C13", "切", time = 7 } },
  D.step { "炸鸡腿", "YZ", "油炸", time = 14 },
}
