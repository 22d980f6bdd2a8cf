-- Bacon and potato soup with a cola, in a bowl: the potato is cut before the soup boils.
local D = require "kit.dish"
return D.dish { "培根土豆浓汤", id = "XSA1", price = 26, main = "煮", container = "碗",
  D.step { "煮浓汤", "GZ-", "煮", time = 14, icons = { "kitchen/icons/soup" },
    D.step { "切土豆", "C17", "切", time = 6, icons = { "kitchen/icons/potato" } } },
  D.step { "煎培根", "TB", "铁板", time = 10, icons = { "kitchen/icons/bacon" } },
  D.step { "接可乐", "YL", "饮料机", time = 6, icons = { "kitchen/icons/cola" } },
}
