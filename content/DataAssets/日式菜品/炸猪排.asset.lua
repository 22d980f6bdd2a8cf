-- Pork cutlet with cabbage: the cutlet is floured, then deep-fried, and the cabbage shredded.
local D = require "kit.dish"
return D.dish { "炸猪排", id = "RSC4", price = 16, main = "油炸",
  D.step { "炸猪排", "YZ", "油炸", time = 10, icons = { "food/japanese/icons/cutlet" },
    D.step { "猪排裹粉", "C12", "切", time = 6, icons = { "food/japanese/icons/flour" } } },
  D.step { "切卷心菜", "C02", "切", time = 6, icons = { "food/japanese/icons/cabbage" } },
}
