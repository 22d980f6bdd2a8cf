-- Mini-games (popcorn, sushi chop, plating): a chirpy chip tune.
local m = require "kit.music"
local a = "c5/8 c g4 c5 e/4 g | f/8 f c f a/4 f | e/8 g e c d/4 b4 | c5/8 d e d c/2 |"
local b = "a5/8 g e g a/4 g | f/8 e d e f/4 e | d/8 e f g a/4 b | c6/2 g5/2 |"
return m.piece {
  tempo = 128, transpose = 2,
  parts = { { a, { "C", "F", "G", "C" } }, { b, { "Am", "Dm", "G", "C" } }, { a, { "C", "F", "G", "C" } },
            { b, { "Am", "Dm", "G", "C" } } },
  lead = "square", lead_volume = 85, lead2 = "glockenspiel", lead2_volume = 45, comp = "epiano",
  comp_style = "bounce", bass = "synth_bass", bass_style = "octave", drums = "pop", fill = "pop",
}
