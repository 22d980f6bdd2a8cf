-- A prop held still.
local T = require "kit.template"
return T.clip { name = "prop_hold", length = 1, loop = true, curves = { { "Piece", "scale.y", { { 0, 1 }, { 1, 1 } } } } }
