-- The noren at the inn's door: hanging still.
local T = require "kit.template"
return T.clip { name = "noren_hang", length = 1, loop = true,
  curves = { { "Panel1", "rotation.x", { { 0, 0 }, { 1, 0 } } }, { "Panel2", "rotation.x", { { 0, 0 }, { 1, 0 } } },
             { "Panel3", "rotation.x", { { 0, 0 }, { 1, 0 } } } } }
