-- Dorayaki: the batter is stirred and fried into pancakes, and the bean paste boiled for the filling.
local D = require "kit.dish"
return D.dish { "红豆铜锣烧", id = "RSA1", price = 26, main = "铁板",
  D.step { "煎铜锣烧", "TB", "铁板", time = 10, icons = { "food/japanese/icons/dorayaki" },
    D.step { "搅面糊", "C09", "切", time = 6, icons = { "food/japanese/icons/batter" } } },
  D.step { "煮红豆沙", "GZ-", "煮", time = 10, icons = { "food/japanese/icons/red_beans" } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
