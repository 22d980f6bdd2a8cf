-- A flyer on the lawn: it lies flat and swells now and then, asking to be picked up.
local T = require "kit.template"
return T.clip { name = "flyer_land", length = 1.6, loop = true, curves = {
  { "Sheet", "rotation.y", { { 0, 20 }, { 1.6, 20 } } },
  { "Sheet", "rotation.z", { { 0, 0 }, { 1.6, 0 } } },
  { "Sheet", "scale.x", { { 0, 1.6 }, { .3, 1.85 }, { .6, 1.6 }, { 1.6, 1.6 } } },
  { "Sheet", "scale.z", { { 0, 1.6 }, { .3, 1.85 }, { .6, 1.6 }, { 1.6, 1.6 } } },
  { "Sheet", "position.y", { { 0, 0 }, { .3, .08 }, { .6, 0 }, { 1.6, 0 } } },
} }
