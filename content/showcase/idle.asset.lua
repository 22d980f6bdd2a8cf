-- A gentle breathing bob for anything that should never stand still.
local T = require "kit.template"
return T.clip {
  name = "idle", length = 2, loop = true,
  curves = {
    { "", "scale.y", { { 0, 1 }, { 1, 1.025 }, { 2, 1 } } },
    { "", "scale.x", { { 0, 1 }, { 1, .99 }, { 2, 1 } } },
  },
}
