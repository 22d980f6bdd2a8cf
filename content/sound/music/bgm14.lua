-- The finished dishes are shown: ta-da! Played once.
local m = require "kit.music"
return m.piece {
  tempo = 120, loop = false,
  parts = { { "g5/8 c6 e6 g6 e6/4 c6 | c7/2 r/2 |", { "C", "C" } } },
  lead = "glockenspiel", lead2 = "brass", lead2_octave = -12, lead2_volume = 60, comp = "strings", comp_style = "pad",
}
