-- A new record in a mini-game: a rising fanfare played once.
local m = require "kit.music"
return m.piece {
  tempo = 132, loop = false,
  parts = { { "c5/8 e g c6 e6/4 g6 | f6/8 e6 d6 b5 c6/2 | c7/2. r/4 |", { "C", "G", "C" } } },
  lead = "trumpet", lead2 = "glockenspiel", lead2_octave = 0, comp = "brass", comp_style = "half",
  bass = "tuba", bass_style = "whole", drums = "march",
}
