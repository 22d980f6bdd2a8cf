-- The entrance door's leaf: held.
local T = require "kit.template"
return T.clip { name = "door_held", length = 1, loop = true,
  curves = { { "Leaf", "rotation.y", { { 0, -78 }, { 1, -78 } } } } }
