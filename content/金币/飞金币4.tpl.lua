-- A coin flying up to the coin bar (one of four sizes and tilts, drawn at random).
local T, W = require "kit.template", require "frontend.widgets"
return T.template(W.image("飞金币4", "ui/theme/coin", { .5, .5 }, { 0, 0 }, { 76, 76 }, { rot = { 0, 0, 30 } }))
