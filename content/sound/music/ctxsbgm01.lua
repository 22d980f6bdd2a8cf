-- The Western restaurant: a bouncy, swinging tune for serving guests.
local m = require "kit.music"
local a = "c5/8 e g/4 e/8 g a/4 | g/8 e c/4 d/8 e d/4 | a/8 c6 a5/4 g/8 f a/4 | b/8 a g f g/2 |"
local b = "e5/4 g c6 g5 | a/4 f a c6 | b5/8 a g a b/4 g | c6/2 r/4 g5/4 |"
return m.piece {
  tempo = 112, swing = 0.35, transpose = 5,
  parts = { { a, { "C", "Am", "F", "G" } }, { b, { "C", "F", "G", "C" } }, { a, { "C", "Am", "F", "G" } },
            { b, { "C", "F", "G7", "C" } } },
  lead = "clarinet", lead2 = "glockenspiel", lead2_volume = 55, comp = "piano", comp_style = "bounce",
  pad = "strings", bass = "bass", bass_style = "walk", drums = "bounce", fill = "pop",
}
