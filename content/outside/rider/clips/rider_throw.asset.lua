-- The throw: the arm swings back over the head and flings forward, the body twisting with it.
local T = require "kit.template"
return T.clip { name = "rider_throw", length = 1, curves = {
  { "ArmR", "rotation.x", { { 0, 0 }, { .25, -165 }, { .45, -70 }, { .6, -95 }, { 1, 0 } } },
  { "Body", "rotation.y", { { 0, 0 }, { .25, -18 }, { .5, 10 }, { 1, 0 } } },
  { "Head", "rotation.y", { { 0, 0 }, { .25, 25 }, { .6, 30 }, { 1, 0 } } },
  { "LegL", "rotation.x", { { 0, -25 }, { .5, 25 }, { 1, -25 } } },
  { "LegR", "rotation.x", { { 0, 25 }, { .5, -25 }, { 1, 25 } } },
} }
