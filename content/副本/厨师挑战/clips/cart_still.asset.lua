-- The serving cart standing.
local T = require "kit.template"
return T.clip { name = "cart_still", length = 1, loop = true, curves = { { "", "position.z", { { 0, .6 }, { 1, .6 } } } } }
