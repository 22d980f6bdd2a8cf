-- Meat roll: the stuffing is mixed, folded into pastry and baked.
local D = require "kit.dish"
return D.dish { "千层肉卷", id = "XSC1", price = 16, main = "烤箱",
  D.step { "烤肉卷", "KX", "烤箱", time = 14, icons = { "kitchen/icons/meat_roll" },
    D.step { "折酥皮", "C07", "切", time = 8, icons = { "kitchen/icons/pastry" },
      D.step { "拌肉馅", "C06", "切", time = 7, icons = { "kitchen/icons/mince" } } } },
}
