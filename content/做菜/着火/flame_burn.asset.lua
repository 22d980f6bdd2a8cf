-- A fire burning: its flames swell and sink a little, over and over.
local T = require "kit.template"
return T.clip { name = "flame_burn", length = 1.2, loop = true,
  curves = { { "Flames", "scale.y", { { 0, 1 }, { .3, 1.12 }, { .7, .92 }, { 1.2, 1 } } },
             { "Flames", "scale.x", { { 0, 1 }, { .4, .95 }, { .8, 1.06 }, { 1.2, 1 } } } } }
