-- The knife caught a finger: the hand jerks up and back, shakes, and stays raised.
local T = require "kit.template"
return T.clip { name = "hand_hurt", length = .8, loop = false, curves = {
  { "Body", "position.y", { { 0, 0 }, { .08, .32 }, { .3, .26 }, { .8, .28 } } },
  { "Body", "position.x", { { 0, 0 }, { .08, -.12 }, { .8, -.14 } } },
  { "Body", "rotation.z", { { 0, 0 }, { .08, 24 }, { .16, 10 }, { .24, 26 }, { .32, 12 }, { .4, 22 }, { .8, 18 } } },
  { "Body", "rotation.x", { { 0, 0 }, { .12, -14 }, { .24, 10 }, { .36, -8 }, { .48, 4 }, { .8, 0 } } },
} }
