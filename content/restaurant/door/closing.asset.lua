-- The entrance door's leaf: closing.
local T = require "kit.template"
return T.clip { name = "door_closing", length = .5, loop = false,
  curves = { { "Leaf", "rotation.y", { { 0, -78 }, { .5, 0 } } } } }
