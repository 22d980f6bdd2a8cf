-- The spotlight rig turning slowly over the stage.
local T = require "kit.template"
return T.clip { name = "lights", length = 6, loop = true,
  curves = { { "", "rotation.y", { { 0, -8 }, { 3, 8 }, { 6, -8 } } } } }
