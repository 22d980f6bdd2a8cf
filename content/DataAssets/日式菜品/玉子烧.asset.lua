-- Rolled omelette: the eggs are beaten, then poured and rolled layer by layer in the pan.
local D = require "kit.dish"
return D.dish { "玉子烧", id = "RSA4", price = 26, main = "铁板",
  D.step { "煎玉子烧", "TB", "铁板", time = 12, icons = { "food/japanese/icons/tamagoyaki" },
    D.step { "打蛋", "C14", "切", time = 6, icons = { "food/japanese/icons/egg" } } },
  D.step { "倒清酒", "YL", "饮料机", time = 6, icons = { "food/japanese/icons/sake" } },
}
