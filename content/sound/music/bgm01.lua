-- The two-player result: a short, cheerful flourish played once.
local m = require "kit.music"
return m.piece {
  tempo = 126, loop = false,
  parts = { { "c5/8 e g c6 g5 c6 e6/4 | d6/8 c6 b5 a g/2 | a5/8 b c6 a5 f/4 a | g/4 c6 c6/2 |",
              { "C", "G", "F", "C" } } },
  lead = "trumpet", lead2 = "glockenspiel", lead2_volume = 50, comp = "brass", comp_style = "pulse", comp_volume = 55,
  bass = "tuba", bass_style = "root", drums = "march",
}
