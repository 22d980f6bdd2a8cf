-- The serving cart rolling in: it slides forward and settles with a little bounce.
local T = require "kit.template"
return T.clip { name = "cart_roll", length = 1,
  curves = { { "", "position.z", { { 0, .1 }, { .7, .64 }, { .85, .58 }, { 1, .6 } } } } }
