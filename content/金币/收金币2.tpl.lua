-- A caught coin flying up to the coin bar (one of three sizes, numbered for the rain's pool).
local T, W = require "kit.template", require "frontend.widgets"
return T.template(W.image("收金币2", "ui/theme/coin", { .5, .5 }, { 0, 0 }, { 64, 64 }))
