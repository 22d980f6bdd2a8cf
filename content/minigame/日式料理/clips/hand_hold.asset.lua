-- The hand holds the food: it presses down a touch and eases off, over and over.
local T = require "kit.template"
return T.clip { name = "hand_hold", length = 1.2, loop = true, curves = {
  { "Body", "position.y", { { 0, 0 }, { .6, -.008 }, { 1.2, 0 } } },
  { "Body", "rotation.z", { { 0, 0 }, { .6, -1.5 }, { 1.2, 0 } } },
} }
