-- The lever up, the hand on its knob.
local T = require "kit.template"
return T.clip { name = "free_hand_wait", length = 1, loop = true, curves = {
  { "Stick", "rotation.z", { { 0, 0 }, { 1, 0 } } },
  { "Pivot", "position.y", { { 0, 120 }, { 1, 120 } } },
} }
