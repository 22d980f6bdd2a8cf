-- The entrance door's leaf: shut.
local T = require "kit.template"
return T.clip { name = "door_shut", length = 1, loop = true,
  curves = { { "Leaf", "rotation.y", { { 0, 0 }, { 1, 0 } } } } }
