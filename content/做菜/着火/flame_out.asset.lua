-- A fire going out: the flames shrink to nothing and the smoke thins.
local T = require "kit.template"
return T.clip { name = "flame_out", length = .8,
  curves = { { "Flames", "scale.x", { { 0, 1 }, { .8, 0 } } }, { "Flames", "scale.y", { { 0, 1 }, { .2, .6 }, { .8, 0 } } },
             { "Flames", "scale.z", { { 0, 1 }, { .8, 0 } } }, { "Flames", "active", { { .78, 1 }, { .8, 0 } }, interpolation = "Constant" } } }
