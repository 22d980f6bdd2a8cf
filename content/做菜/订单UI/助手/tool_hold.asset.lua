-- An assistant's tool held still.
local T = require "kit.template"
return T.clip { name = "tool_hold", length = 1, loop = true,
  curves = { { "Piece", "rotation.x", { { 0, -60 }, { 1, -60 } } } } }
