-- Shrimp pasta with a cola: the pasta boils, the onion is cut before the shrimp fry.
local D = require "kit.dish"
return D.dish { "虾仁意面", id = "XSB1", price = 20, main = "煮",
  D.step { "煮意面", "GZ-", "煮", time = 12, icons = { "kitchen/icons/pasta" } },
  D.step { "炒虾仁", "JB", "铁板", time = 10, icons = { "kitchen/icons/prawn" },
    D.step { "切洋葱", "C03", "切", time = 6, icons = { "kitchen/icons/onion" } } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
