-- Fish and chips with a cola: the fish is floured and the potato cut before they fry.
local D = require "kit.dish"
return D.dish { "炸鱼薯条", id = "XSB3", price = 21, main = "油炸",
  D.step { "炸鱼", "YZ", "油炸", time = 12, icons = { "kitchen/icons/fillet" },
    D.step { "鱼裹粉", "C12", "切", time = 6, icons = { "kitchen/icons/fish" } } },
  D.step { "炸薯条", "YZ", "油炸", time = 12, icons = { "kitchen/icons/chips" },
    D.step { "切土豆", "C17", "切", time = 6, icons = { "kitchen/icons/potato" } } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
