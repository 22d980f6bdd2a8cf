-- A spent coin as the coin effect throws it: the interface's gold coin with its star, on clear ground.
local coin = require("kit.ui").coin { name = "spent_coin", size = 64 }
return { size = coin.size, svg = coin.svg }
