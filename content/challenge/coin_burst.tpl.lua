-- Put on the chef as the medal is caught: a burst of coins and sparkles.
local T, fx = require "kit.template", require "kit.fx"
return T.template(T.object { "coin_burst", fx.coins { at = { 0, 1.1, 0 } }, fx.sparkles { at = { 0, 1.2, .2 }, rate = 30 } })
