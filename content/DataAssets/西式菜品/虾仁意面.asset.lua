-- Shrimp pasta: boiled pasta, pan-fried shrimp and cut onion.
local D = require "kit.dish"
return D.dish { "虾仁意面", id = "XSB1", price = 20, main = "煮",
  D.step { "煮意面", "GZ-", "煮", time = 12,
    D.step { "切洋葱", "C03", "切", time = 6 } },
  D.step { "煎虾仁", "JX-", "煮", time = 10 },
}
