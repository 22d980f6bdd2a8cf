-- After winning the challenge: a proud, happy march.
local m = require "kit.music"
local a = "c5/4 e g c6 | b5/8 a g f e/2 | f/4 a c6 a5 | g/2. r/4 |"
local b = "e6/4 d6 c6 b5 | a/8 b c6 d6 e6/2 | d6/4 c6 b5 g | c6/2 r/2 |"
return m.piece {
  tempo = 120,
  parts = { { a, { "C", "G", "F", "G" } }, { b, { "C", "F", "G", "C" } } },
  lead = "trumpet", lead2 = "glockenspiel", lead2_volume = 50, comp = "horn", comp_style = "half", comp_volume = 60,
  pad = "strings", bass = "tuba", bass_style = "root", drums = "march", fill = "march",
}
