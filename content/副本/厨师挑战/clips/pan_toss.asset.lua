-- The pan tossing: it tips up and back with each shake of the hand.
local T = require "kit.template"
return T.clip { name = "pan_toss", length = .5, loop = true,
  curves = { { "Piece", "rotation.x", { { 0, -70 }, { .15, -92 }, { .3, -60 }, { .5, -70 } } } } }
