-- Pedalling: the legs turn opposite each other and the body bobs with each stroke.
local T = require "kit.template"
return T.clip { name = "rider_ride", length = .6, loop = true, curves = {
  { "LegL", "rotation.x", { { 0, -25 }, { .3, 25 }, { .6, -25 } } },
  { "LegR", "rotation.x", { { 0, 25 }, { .3, -25 }, { .6, 25 } } },
  { "Body", "position.y", { { 0, .82 }, { .15, .845 }, { .3, .82 }, { .45, .845 }, { .6, .82 } } },
  { "Head", "position.y", { { 0, 1.27 }, { .15, 1.3 }, { .3, 1.27 }, { .45, 1.3 }, { .6, 1.27 } } },
  { "ArmR", "rotation.x", { { 0, 0 }, { .6, 0 } } },
} }
