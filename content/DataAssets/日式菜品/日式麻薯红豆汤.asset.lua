-- Red-bean soup with mochi: the soup simmers while the mochi browns on the plate.
local D = require "kit.dish"
return D.dish { "日式麻薯红豆汤", id = "RSC1", price = 16, main = "煮", container = "碗",
  D.step { "煮红豆汤", "GZ-", "煮", time = 12, icons = { "food/japanese/icons/red_beans" } },
  D.step { "煎麻薯", "TB", "铁板", time = 8, icons = { "food/japanese/icons/mochi" } },
}
