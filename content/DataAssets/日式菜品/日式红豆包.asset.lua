-- Red-bean buns: the paste is boiled and the dough stirred before the buns bake.
local D = require "kit.dish"
return D.dish { "日式红豆包", id = "RSC3", price = 17, main = "烤箱",
  D.step { "烤红豆包", "KX", "烤箱", time = 12, icons = { "food/japanese/icons/bun" },
    D.step { "煮红豆沙", "GZ-", "煮", time = 10, icons = { "food/japanese/icons/red_beans" } },
    D.step { "搅面糊", "C09", "切", time = 6, icons = { "food/japanese/icons/batter" } } },
}
