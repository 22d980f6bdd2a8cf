-- The pan held still.
local T = require "kit.template"
return T.clip { name = "pan_still", length = 1, loop = true, curves = { { "Piece", "rotation.x", { { 0, -70 }, { 1, -70 } } } } }
