-- A slice leaps out of the broth: it crouches, springs up turning over, and comes down flat.
local T = require "kit.template"
return T.clip { name = "item_jump", length = .9, loop = false, curves = {
  { "Body", "position.y", { { 0, 0 }, { .1, -.04 }, { .45, .55 }, { .8, .02 }, { .9, 0 } } },
  { "Body", "rotation.z", { { 0, 0 }, { .1, -8 }, { .45, 180 }, { .8, 350 }, { .9, 360 } } },
  { "Body", "scale.y", { { 0, 1 }, { .1, .8 }, { .25, 1.15 }, { .8, .9 }, { .9, 1 } } },
} }
