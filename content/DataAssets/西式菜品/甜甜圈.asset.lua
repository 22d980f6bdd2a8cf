-- Doughnuts: the batter is mixed before they fry; chocolate is melted and almonds crushed.
local D = require "kit.dish"
return D.dish { "甜甜圈", id = "XSC4", price = 16, main = "油炸",
  D.step { "炸甜甜圈", "YZ", "油炸", time = 12, icons = { "kitchen/icons/dough" },
    D.step { "搅面糊", "C09", "切", time = 7, icons = { "kitchen/icons/batter" } } },
  D.step { "融巧克力", "C10", "切", time = 8, icons = { "kitchen/icons/chocolate" }, bar = "横" },
  D.step { "捣杏仁", "C16", "切", time = 6, icons = { "kitchen/icons/almond" } },
}
