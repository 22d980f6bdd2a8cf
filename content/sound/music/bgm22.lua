-- The Western star ceremony: a festive fanfare.
local m = require "kit.music"
local a = "g4/8 c5 e g c6/2 | b5/8 g e g b/2 | a/8 f c f a/4 c6 | g5/2. r/4 |"
local b = "c6/4 b5 a g | f/4 e d c | d/8 e f g a/4 b | c6/2 r/2 |"
return m.piece {
  tempo = 120,
  parts = { { a, { "C", "G", "F", "C" } }, { b, { "C", "F", "G", "C" } } },
  lead = "trumpet", lead2 = "glockenspiel", lead2_volume = 50, comp = "horn", comp_style = "pulse", comp_volume = 60,
  pad = "strings", bass = "tuba", bass_style = "root", drums = "march", fill = "march",
}
