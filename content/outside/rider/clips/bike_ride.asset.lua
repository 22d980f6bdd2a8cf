-- The wheels turning as the bicycle rolls.
local T = require "kit.template"
return T.clip { name = "bike_ride", length = .6, loop = true, curves = {
  { "WheelF", "rotation.x", { { 0, 0 }, { .6, 360 } }, interpolation = "Linear" },
  { "WheelB", "rotation.x", { { 0, 0 }, { .6, 360 } }, interpolation = "Linear" },
} }
