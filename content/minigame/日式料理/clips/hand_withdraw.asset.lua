-- The hand withdraws, carrying off what is left of the food, back out of sight to the left.
local T = require "kit.template"
return T.clip { name = "hand_withdraw", length = .6, loop = false, curves = {
  { "Body", "position.y", { { 0, .28 }, { .2, .3 }, { .6, .5 } } },
  { "Body", "position.x", { { 0, -.14 }, { .6, -3.2 } } },
  { "Body", "rotation.z", { { 0, 18 }, { .6, 6 } } },
} }
