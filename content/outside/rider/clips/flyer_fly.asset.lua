-- A flyer in the air: it spins and flutters.
local T = require "kit.template"
return T.clip { name = "flyer_fly", length = .4, loop = true, curves = {
  { "Sheet", "rotation.y", { { 0, 0 }, { .4, 360 } }, interpolation = "Linear" },
  { "Sheet", "rotation.z", { { 0, -25 }, { .2, 25 }, { .4, -25 } } },
} }
