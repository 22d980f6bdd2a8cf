-- The select screen's title panel grows in from nothing while the carousel's cards pop in, reaching its
-- size just as the chosen game's name turns in on it (half a second after it shows), overshoots a little
-- and settles: no empty panel stands waiting for the name.
local T = require "kit.template"
local grow = { { 0, 0 }, { .42, .9 }, { .55, 1.06 }, { .7, 1 } }
return T.clip { name = "title_panel_pop", length = .7, curves = {
  { "", "scale.x", grow }, { "", "scale.y", grow },
} }
