-- Strawberry muffins: the egg is beaten into the batter, the muffins fried, the strawberries cut.
local D = require "kit.dish"
return D.dish { "草莓松饼", id = "XSB4", price = 20, main = "铁板",
  D.step { "煎松饼", "TB", "铁板", time = 12,
    D.step { "打鸡蛋", "C14", "切", time = 7 } },
  D.step { "切草莓", "C04", "切", time = 6 },
}
