-- The hand pulls the knob round and down: the lever swings over to point at the floor.
local T = require "kit.template"
return T.clip { name = "free_hand_press", length = .3, curves = {
  { "Stick", "rotation.z", { { 0, 0 }, { .3, -180 } } },
  { "Pivot", "position.x", { { 0, 0 }, { .15, 110 }, { .3, 0 } } },
  { "Pivot", "position.y", { { 0, 120 }, { .15, 0 }, { .3, -120 } } },
} }
