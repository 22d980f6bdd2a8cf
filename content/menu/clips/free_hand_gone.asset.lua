-- The hand lets go and shrinks away; the lever stays down.
local T = require "kit.template"
return T.clip { name = "free_hand_gone", length = .25, curves = {
  { "Stick", "rotation.z", { { 0, -180 }, { .25, -180 } } },
  { "Pivot", "position.y", { { 0, -120 }, { .25, -120 } } },
  { "Pivot", "scale.x", { { 0, 1 }, { .25, 0 } } },
  { "Pivot", "scale.y", { { 0, 1 }, { .25, 0 } } },
} }
