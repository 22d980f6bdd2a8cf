-- Chicken skewers with chicken balls: the skewers are threaded first, then both grill on the plate.
local D = require "kit.dish"
return D.dish { "烤鸡肉串配丸子", id = "RSF2", price = 14, main = "铁板",
  D.step { "烤鸡肉串", "TB", "铁板", time = 10, icons = { "food/japanese/icons/skewer" },
    D.step { "串鸡肉串", "C07", "切", time = 8, icons = { "food/japanese/icons/chicken" } } },
  D.step { "烤丸子", "TB", "铁板", time = 10, icons = { "food/japanese/icons/meatball" } },
}
