-- The noren at the inn's door lifted by a guest walking through: the middle panels swing up first, the
-- outer one after, then they fall back and sway a little before they hang still.
local T = require "kit.template"
local function swing(delay)
  return { { 0, 0 }, { delay, 0 }, { delay + .25, -62 }, { delay + .6, -50 }, { delay + .95, 8 }, { delay + 1.2, -4 },
           { delay + 1.4, 0 }, { 1.7, 0 } }
end
return T.clip { name = "noren_lift", length = 1.7, loop = false,
  curves = { { "Panel1", "rotation.x", swing(.1) }, { "Panel2", "rotation.x", swing(0) },
             { "Panel3", "rotation.x", swing(.15) } } }
