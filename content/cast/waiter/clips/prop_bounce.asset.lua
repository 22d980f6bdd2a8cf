-- A prop bouncing once as the waiter handles it.
local T = require "kit.template"
return T.clip { name = "prop_bounce", length = .4,
  curves = { { "Piece", "position.y", { { 0, 0 }, { .12, .03 }, { .4, 0 } } }, { "Piece", "scale.y", { { 0, 1 }, { .1, .9 }, { .25, 1.06 }, { .4, 1 } } } } }
