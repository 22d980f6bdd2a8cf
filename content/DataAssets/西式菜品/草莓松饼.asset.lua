-- Strawberry muffins with a cola: eggs are beaten into the batter before it fries.
local D = require "kit.dish"
return D.dish { "草莓松饼", id = "XSB4", price = 20, main = "铁板",
  D.step { "煎松饼", "TB", "铁板", time = 12, icons = { "kitchen/icons/muffin" },
    D.step { "搅面糊", "C09", "切", time = 7, icons = { "kitchen/icons/batter" },
      D.step { "打蛋", "C14", "切", time = 6, icons = { "kitchen/icons/egg" } } } },
  D.step { "切草莓", "C04", "切", time = 6, icons = { "kitchen/icons/strawberry" } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
