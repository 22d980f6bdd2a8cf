-- A spotlight's sweep: it swings across the stage and back.
local T = require "kit.template"
return T.clip { name = "beam_sweep", length = 4, loop = true,
  curves = { { "", "rotation.y", { { 0, -20 }, { 2, 20 }, { 4, -20 } } } } }
