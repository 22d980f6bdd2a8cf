-- Doughnuts: batter mixed and fried, with melted chocolate to dip them in.
local D = require "kit.dish"
return D.dish { "甜甜圈", id = "XSC4", price = 16, main = "油炸",
  D.step { "炸甜甜圈", "YZ", "油炸", time = 12,
    D.step { "搅拌面糊", "C09", "切", time = 7 } },
  D.step { "融化巧克力", "C10", "切", time = 8 },
}
