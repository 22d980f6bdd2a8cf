-- The entrance door's leaf: opening.
local T = require "kit.template"
return T.clip { name = "door_opening", length = .45, loop = false,
  curves = { { "Leaf", "rotation.y", { { 0, 0 }, { .45, -78 } } } } }
