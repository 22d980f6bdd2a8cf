-- A utensil held still in the hand.
local T = require "kit.template"
return T.clip { name = "utensil_hold", length = 1, loop = true, curves = { { "Piece", "rotation.x", { { 0, -70 }, { 1, -70 } } } } }
